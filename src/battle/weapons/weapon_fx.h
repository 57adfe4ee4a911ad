// The effects of one weapon model: the muzzle flash, the recoil shake, the impact at the boss and the shot's
// scene event (a camera shake, for instance).
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/scene_event.h"
#include "platform/tween/handle.h"

namespace Core::Battle::Weapons {

class WeaponFX final : public Engine::Behaviour {
public:
    void PlayShootFX();
    /// Spawns the impact effect at `pos`, moved by whole numbers from -3 to 2 on each axis when `randomizePos`.
    void PlayHitFX(Engine::Vector3 pos, bool randomizePos);
    /// Mirrors the model: negates the x of the animated part's local scale.
    void FlipX();

    Engine::Transform* AnimatedTransform() const { return _animatedTransform.Get(); }

    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void ShakeRotationWeapon();

    Engine::Ref<Engine::Transform> _animatedTransform;
    Engine::Ref<Engine::ParticleSystem> _shootFX;
    Engine::Ref<Engine::ObjectTemplate> _hitFXTemplate;
    Engine::SceneEvent _shootShake;
    /// Degrees; the rest pose the recoil starts from and returns to.
    Engine::Vector3 _startRotation;
    Tween::Handle _shakeRotation;
    float _shakeRotationAmpliture = 2.0f;
};

} // namespace Core::Battle::Weapons
