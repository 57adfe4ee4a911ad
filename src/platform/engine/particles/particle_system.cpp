// Particle systems.
#include "platform/engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Engine {
namespace {

// Runs the particle simulation on the CPU. Enabled systems sit in one shared list, which
// `SimulateAll` walks with the frame's scaled delta. `Play` resets the clocks; `Simulate` then
// ages and moves the particles and spends the step on the delay, the bursts and the steady rate,
// all of which create particles through `Emit`. When emission is over and the last particle is
// gone, `Finish` runs the stop action. The list is a function-local static, so it exists from its
// first use on.
std::vector<Ref<ParticleSystem>>& Live() {
    static std::vector<Ref<ParticleSystem>> live;
    return live;
}

const Reflect::Registrar space = Reflect::Class<ParticleSimulationSpace>("Engine::ParticleSimulationSpace")
                                     .Value("Local", ParticleSimulationSpace::Local)
                                     .Value("World", ParticleSimulationSpace::World);
const Reflect::Registrar stopAction = Reflect::Class<ParticleStopAction>("Engine::ParticleStopAction")
                                          .Value("None", ParticleStopAction::None)
                                          .Value("Destroy", ParticleStopAction::Destroy)
                                          .Value("Callback", ParticleStopAction::Callback);
const Reflect::Registrar burst = Reflect::Class<ParticleBurst>("Engine::ParticleBurst")
                                     .Field("time", &ParticleBurst::time)
                                     .Field("count", &ParticleBurst::count);

} // namespace

void ParticleSystem::SimulateAll() {
    const float dt = Time::DeltaTime();
    // A reference, with the size read anew on each turn: a system that a stop action enables is
    // appended and simulated in this same pass.
    auto& live = Live();
    // Stop actions may destroy systems or start new ones: walk by index, drop the dead after.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (ParticleSystem* s = live[i].Get())
            s->Simulate(dt);
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<ParticleSystem>& r) { return !r; }), live.end());
}

const Reflect::Registrar ParticleSystem::_registration =
    Reflect::Class<ParticleSystem>("Engine::ParticleSystem")
        .Base<Component>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("maxParticles", &ParticleSystem::maxParticles);

void ParticleSystem::Play() {
    if (_playing)
        return;
    _playing = true;
    _emitting = true;
    // Cancels the end still pending from an earlier `Stop`. Particles left from that run live on,
    // but its stop action no longer runs by itself.
    _awaitingEnd = false;
    _delayLeft = startDelay;
    _time = 0.0f;
    _emitCarry = 0.0f;
}

void ParticleSystem::Stop() {
    if (!_playing)
        return;
    _emitting = false;
    _playing = false;
    // `_playing` is already false here, so this flag is what tells `Simulate` that a stop action
    // is still due.
    _awaitingEnd = true;
    if (_particles.empty())
        Finish();
}

void ParticleSystem::Emit(int count) {
    Transform* t = GetTransform();
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    // Particles over the limit are dropped, not postponed: with 995 alive and a limit of 1000, a
    // count of 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        // World particles take the emitter's place and up direction at birth and ignore its later
        // moves; local ones start at the emitter's own origin.
        p.position = world ? t->Position() : Vector3::Zero();
        p.velocity = (world ? t->Up() : Vector3::Up()) * startSpeed;
        // Colour and size are set for age zero here, because `Simulate` emits after its ageing
        // loop and would not refresh them until the next step.
        p.color = startColor * colorOverLifetime.Evaluate(0.0f);
        p.size = startSize * sizeOverLifetime.Evaluate(0.0f);
        p.lifetime = startLifetime;
        _particles.push_back(p);
    }
}

void ParticleSystem::Finish() {
    // The flags are cleared before the action runs, so a `Stopped` handler can call `Play` and the
    // new run is not wiped out on return.
    _playing = false;
    _emitting = false;
    _awaitingEnd = false;
    if (stopAction == ParticleStopAction::Destroy)
        Object::Destroy(GetSceneObject());
    else if (stopAction == ParticleStopAction::Callback)
        Stopped.Invoke();
}

void ParticleSystem::Simulate(float dt) {
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is cheap but does not keep the order. The
            // index stays put, so the particle moved here is still aged in this step.
            _particles[i] = _particles.back();
            _particles.pop_back();
            continue;
        }
        float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.position = p.position + p.velocity * dt;
        // Recomputed from the system's current settings, so changing `startSize` or `startColor`
        // also affects particles already alive.
        p.size = startSize * sizeOverLifetime.Evaluate(life);
        p.color = startColor * colorOverLifetime.Evaluate(life);
        ++i;
    }
    if (_emitting) {
        float left = dt;
        if (_delayLeft > 0.0f) {
            // The delay eats into the step first: with 0.1 s of delay left and a step of 0.25 s,
            // 0.15 s remain for emission.
            float used = std::min(_delayLeft, left);
            _delayLeft -= used;
            left -= used;
        }
        // Each turn covers the step up to the end of the cycle at most. With a duration of 1, a
        // time of 0.75 and a step of 0.5, the turns cover 0.75 to 1 and then 0 to 0.25.
        while (left > 0.0f && _emitting && _delayLeft <= 0.0f) {
            float start = _time;
            float end = std::min(duration, start + left);
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once. A burst at or beyond `duration` does not fire.
            for (const ParticleBurst& b : bursts)
                if (b.time >= start && b.time < end)
                    Emit(b.count);
            // Fractions of a particle carry over: at 10 per second and 60 steps per second each
            // step adds about 0.17, so a particle appears roughly every sixth step.
            _emitCarry += (end - start) * emissionRate;
            int n = static_cast<int>(std::floor(_emitCarry));
            _emitCarry -= static_cast<float>(n);
            Emit(n);
            // Once the step left is below float resolution at this point of the cycle, it is spent.
            left = end > start ? left - (end - start) : 0.0f;
            _time = end;
            if (_time >= duration) {
                // A duration of zero ends emission on the first turn, even for a looping system.
                if (looping && duration > 0.0f)
                    _time = 0.0f;
                else
                    _emitting = false;
            }
        }
    }
    if ((_playing || _awaitingEnd) && !_emitting && _particles.empty())
        Finish();
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::LiveSystems() {
    return Live();
}

void ParticleSystem::EngineAwake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::EngineEnable() {
    Live().emplace_back(this);
}

void ParticleSystem::EngineDisable() {
    auto& live = Live();
    // Only the list entry goes; particles, clocks and flags stay, so a system enabled again
    // carries on where it stood.
    live.erase(std::remove(live.begin(), live.end(), Ref<ParticleSystem>(this)), live.end());
}

} // namespace Engine
