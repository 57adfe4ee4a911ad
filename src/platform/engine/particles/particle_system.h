// Particle systems: emission settings and a small CPU simulation of the live particles.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/event.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Destroy, Callback };

struct ParticleBurst {
    /// Seconds after the start delay, within each cycle.
    float time = 0.0f;
    std::int32_t count = 1;
};

struct Particle {
    /// In the emitter's local space or in world space, as the system simulates.
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    /// Seconds lived and to live.
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem final : public Component {
public:
    /// Seconds per emission cycle.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds between `Play` and the first emission.
    float startDelay = 0.0f;
    /// Particles per second.
    float emissionRate = 10.0f;
    std::vector<ParticleBurst> bursts;
    float startLifetime = 5.0f;
    /// Units per second along the emitter's up direction.
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    /// Multiplies the start size; the curve's time is the fraction of the particle's life lived, 0..1.
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    /// Tints the start colour, over the fraction of the particle's life lived.
    Gradient colorOverLifetime;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    std::int32_t maxParticles = 1000;

    /// Raised once when a played system has emitted everything and its last particle died.
    Event<> Stopped;

    /// Restarts the cycle (and the start delay) unless already playing.
    void Play();
    /// Stops emitting and playing; live particles run out their lives, then the stop action runs.
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    /// Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Seconds into the current cycle, start delay excluded.
    float PlaybackTime() const { return _time; }

    /// Systems enabled on active objects; an entry reads as null once its system is gone.
    static const std::vector<Ref<ParticleSystem>>& LiveSystems();

    /// Advances by `dt` scaled seconds; the frame does this for active systems.
    void Simulate(float dt);
    /// Advances every enabled system by the frame's scaled delta; the frame calls it after the routines.
    static void SimulateAll();

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    void Emit(int count);
    void Finish();

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    /// Stopped by hand; the stop action waits for the last particle.
    bool _awaitingEnd = false;
    float _delayLeft = 0.0f;
    float _time = 0.0f;
    float _emitCarry = 0.0f;
};

} // namespace Engine
