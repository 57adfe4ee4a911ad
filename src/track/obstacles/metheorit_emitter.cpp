// The meteorite emitter.
#include "track/obstacles/metheorit_emitter.h"

#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "track/obstacles/metheorit.h"
#include "track/obstacles/warning_circle.h"

namespace Core::TrackObjects {

// Picks a random ground point, shows a warning circle there and drops a meteorite on it once the
// warning time is over. The repeating call plays the sound and starts a new routine for each drop.
// The point and the circle are locals of that routine, so drops may overlap without mixing up
// their data.
const Reflect::Registrar MetheoritEmitter::_registration =
    Reflect::Class<MetheoritEmitter>("Core::TrackObjects::MetheoritEmitter")
        .Base<Engine::Behaviour>()
        .Method("EmittMetheor", &MetheoritEmitter::EmittMetheor)
        .Field("_warningDuration", &MetheoritEmitter::_warningDuration)
        .Field("_delay", &MetheoritEmitter::_delay)
        .Field("_maxOffset", &MetheoritEmitter::_maxOffset)
        .Field("_metheorTemplate", &MetheoritEmitter::_metheorTemplate)
        .Field("_warningTemplate", &MetheoritEmitter::_warningTemplate)
        .Field("_audioSource", &MetheoritEmitter::_audioSource)
        .Field("_meteoritSound", &MetheoritEmitter::_meteoritSound);

void MetheoritEmitter::Start() {
    // A repeat rate of zero would emit every frame: one emission per second is the least gap allowed.
    InvokeRepeating(&MetheoritEmitter::EmittMetheor, _delay, _delay > 0.0f ? _delay : 1.0f);
}

void MetheoritEmitter::EmittMetheor() {
    if (_audioSource && _meteoritSound)
        _audioSource->PlayOneShot(_meteoritSound.Get());
    StartRoutine(EmissionRoutine());
}

Engine::Routine MetheoritEmitter::EmissionRoutine() {
    // The two offsets are drawn separately, so the landing area is a square: with `_maxOffset` at
    // 3, x and z each stay within 3 of the emitter. The default of 0 drops straight onto the
    // emitter's position.
    float rx = Engine::Random::Range(-_maxOffset, _maxOffset);
    float rz = Engine::Random::Range(-_maxOffset, _maxOffset);
    Engine::Vector3 ground = GetTransform()->Position() + Engine::Vector3(rx, 0.0f, rz);
    WarningCircle* circle = nullptr;
    if (_warningTemplate) {
        Engine::SceneObject* warning =
            Engine::Instantiate(_warningTemplate.Get(), ground, Engine::Quaternion::Identity());
        if (warning && (circle = warning->GetComponent<WarningCircle>()))
            circle->PlayWarningCircleAnim(_warningDuration);
    }
    // The circle may be gone by the end of the wait, so it is held by reference and fetched and
    // tested again before use.
    Engine::Ref<WarningCircle> circleRef(circle);
    co_await Engine::WaitSeconds{_warningDuration};
    if (!_metheorTemplate)
        co_return;
    // From 80 units up, at the meteorite's default speed of 10 units per second, the fall adds
    // about 8 s to the warning time.
    Engine::SceneObject* copy = Engine::Instantiate(
        _metheorTemplate.Get(), ground + Engine::Vector3(0.0f, EMITTION_HEIGHT, 0.0f), Engine::Quaternion::Identity());
    Metheorit* metheorit = copy ? copy->GetComponent<Metheorit>() : nullptr;
    if (!metheorit)
        co_return;
    // The meteorite has to land at the height of its warning circle, not at the height stored in
    // its template.
    metheorit->targetPosY = ground.y;
    if (WarningCircle* live = circleRef.Get())
        metheorit->OnMetheorDestroy.Subscribe(live, &WarningCircle::DestroyCircle);
}

} // namespace Core::TrackObjects
