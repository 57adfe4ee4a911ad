// A weapon model's effects.
#include "battle/weapons/weapon_fx.h"

#include "platform/engine/core/random.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/tween/tweens.h"

namespace Core::Battle::Weapons {

// Plays a weapon model's effects on request: a shot starts the muzzle particles, the recoil shake
// and the scene event, and a hit spawns its own effect object. The recoil is the one part with
// state: _shakeRotation holds the running tween and _startRotation the pose it is reset to, so a
// new shot, the tween's completion and destruction all go through that handle. A reference that is
// not set skips its own effect and leaves the others working.
const Reflect::Registrar WeaponFX::_registration =
    Reflect::Class<WeaponFX>("Core::Battle::Weapons::WeaponFX")
        .Base<Engine::Behaviour>()
        .Field("_animatedTransform", &WeaponFX::_animatedTransform)
        .Field("_shootFX", &WeaponFX::_shootFX)
        .Field("_hitFXTemplate", &WeaponFX::_hitFXTemplate)
        .Field("_shootShake", &WeaponFX::_shootShake)
        .Field("_startRotation", &WeaponFX::_startRotation)
        .Field("_shakeRotationAmpliture", &WeaponFX::_shakeRotationAmpliture);

namespace {

constexpr float ShakeDuration = 0.2f;
constexpr int ShakeVibrato = 20;
constexpr float ShakeRandomness = 90.0f;

} // namespace

void WeaponFX::PlayShootFX() {
    if (Engine::ParticleSystem* fx = _shootFX.Get())
        fx->Play();
    ShakeRotationWeapon();
    _shootShake.Invoke();
    if (Engine::Transform* animated = _animatedTransform.Get())
        _startRotation = animated->LocalEulerAngles();
}

void WeaponFX::ShakeRotationWeapon() {
    // Ends a recoil still running from the last shot, so two shakes never turn the same part at
    // once.
    _shakeRotation.Kill();
    _shakeRotation = {};
    Engine::Transform* animated = _animatedTransform.Get();
    if (!animated)
        return;
    // A killed shake leaves the part at whatever tilt it had reached; without this reset, rapid
    // shots would add up.
    animated->SetLocalEulerAngles(_startRotation);
    _shakeRotation = Tween::Tweens::ShakeRotation(animated, ShakeDuration, _shakeRotationAmpliture, ShakeVibrato,
                                                  ShakeRandomness, true);
    _shakeRotation.OnComplete([this] {
        // The part is looked up again here because it may be gone by the time the shake ends.
        if (Engine::Transform* t = _animatedTransform.Get())
            t->SetLocalEulerAngles(_startRotation);
        _shakeRotation = {};
    });
}

void WeaponFX::PlayHitFX(Engine::Vector3 pos, bool randomizePos) {
    const Engine::ObjectTemplate* hit = _hitFXTemplate.Get();
    if (!hit)
        return;
    Engine::Vector3 offset;
    if (randomizePos) {
        offset.x = static_cast<float>(Engine::Random::Range(-3, 3));
        offset.y = static_cast<float>(Engine::Random::Range(-3, 3));
        offset.z = static_cast<float>(Engine::Random::Range(-3, 3));
    }
    // With pos (10, 0, 5) and a drawn offset of (2, -3, 0), the effect appears at (12, -3, 5).
    Engine::Instantiate(hit, pos + offset, Engine::Quaternion::Identity());
}

void WeaponFX::FlipX() {
    Engine::Transform* animated = _animatedTransform.Get();
    if (!animated)
        return;
    Engine::Vector3 scale = animated->LocalScale();
    // A toggle, not a set: x 1.5 becomes -1.5, and a second call brings back 1.5.
    scale.x = -scale.x;
    animated->SetLocalScale(scale);
}

void WeaponFX::OnDestroy() {
    // The recoil's completion writes to this component; it must not outlive it.
    _shakeRotation.Kill();
}

} // namespace Core::Battle::Weapons
