// The projectiles the shooters fire: each is a damaging pickup with a fractional damage; bolts and bullets fly
// straight along their own forward axis, the catapult's stone is pushed by physics once launched.
#pragma once

#include "platform/engine/physics/rigidbody.h"
#include "track/damage/damaging_pickup.h"

namespace Core::TrackObjects {

class CatapultStone final : public DamagingPickup {
public:
    void Start() override;
    /// While shot: gravity on, free of the bucket, pushed along its up direction at every physics step.
    void FixedUpdate() override;

    /// One launch push.
    void Shot();
    void SetBoolShot(bool isShot) { _isShot = isShot; }
    bool IsShot() const { return _isShot; }

private:
    static const Reflect::Registrar _registration;

    int DamageCount() const override { return CountOf(_damage); }
    void PlaySound(Feedback::AudioPickableElements& audio) const override { audio.PlayCatapultStoneSound(); }

    float _damage = 1.0f;
    float _forceShot = 10.0f;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    bool _isShot = false;
};

class CrossbowBullet final : public DamagingPickup {
public:
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    int DamageCount() const override { return CountOf(_damage); }
    void PlaySound(Feedback::AudioPickableElements& audio) const override;

    float _damage = 1.0f;
    /// Units per second.
    float _speed = 20.0f;
};

class GunMashineBullet final : public DamagingPickup {
public:
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    int DamageCount() const override { return CountOf(_damage); }
    void PlaySound(Feedback::AudioPickableElements& audio) const override { audio.PlayGunMashineBulletSound(); }

    float _damage = 1.0f;
    /// Units per second.
    float _speed = 30.0f;
};

/// Marks the scene object whose particles play where a deadly bullet hits.
class BulletHitEffect final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::TrackObjects
