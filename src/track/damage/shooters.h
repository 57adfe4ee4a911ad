// The shooters beside the track: each turns towards the creature and fires once when it comes close — the
// catapult its stone, the crossbow one bolt, the machine gun one burst (with an aiming laser on some).
#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/object_template.h"
#include "track/damage/projectiles.h"

namespace Core::TrackObjects {

/// The creature's root, found by its "Player" tag; null when the scene has none.
Engine::Transform* FindCreature();

class Catapult final : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    bool IsShot() const { return _isShot; }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine ShotRoutine();

    Engine::Ref<Engine::Transform> _bucket;
    float _timeBucketRotate = 0.4f;
    Engine::Ref<CatapultStone> _stone;
    float _rotationSpeed = 2.0f;
    float _distanceForShot = 30.0f;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _shotCatapultStone;
    /// Degrees.
    float _bucketRotateX = 65.0f;
    Engine::Ref<Engine::Transform> _player;
    bool _isShot = false;
};

class Crossbow final : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    bool IsShot() const { return _isShot; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::ObjectTemplate> _bullet;
    bool _isShot = false;
    Engine::Ref<Engine::Transform> _shotPoint;
    float _distanceForShot = 30.0f;
    /// Degrees per second.
    float _rotationSpeed = 90.0f;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _crossbowBulletShot;
    Engine::Ref<Engine::Transform> _player;
};

class GunMashine final : public Engine::Behaviour {
public:
    /// Seconds from the last bullet to hiding the laser.
    static constexpr float LaserHideDelay = 1.5f;

    void Start() override;
    void Update() override;

    bool IsShot() const { return _isShot; }
    bool IsShowLaser() const { return _isShowLaser; }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine BurstRoutine();
    /// Shows or hides the laser and marks it as switched: it is shown at most once.
    void SwitchLaser(bool show);

    Engine::Ref<Engine::ObjectTemplate> _bullet;
    bool _isShot = false;
    Engine::Ref<Engine::Transform> _shotPoint;
    Engine::Ref<Engine::Transform> _effectPoint;
    float _distanceForShot = 30.0f;
    float _distanceForLaser = 45.0f;
    /// Degrees per second.
    float _rotationSpeed = 90.0f;
    Engine::Ref<Engine::Transform> _baseRotationGun;
    Engine::Ref<Engine::SceneObject> _laser;
    int _bulletsCount = 3;
    float _intervalBetweenShots = 0.2f;
    Engine::Ref<Engine::ObjectTemplate> _shotEffect;
    bool _usingLaser = true;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _shots;
    Engine::Ref<Engine::Transform> _player;
    bool _isShowLaser = false;
};

/// Spins the barrel about its local x, from its start angle to `_maxRotation` in `_rotationTime` seconds, forever.
class GunMashineRotation final : public Engine::Behaviour {
public:
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    float _rotationTime = 0.3f;
    float _maxRotation = 180.0f;
};

/// An ink blot: harmless, it smears the screen for a moment (the ink screen's part) and goes.
class Ink final : public Engine::Behaviour {
public:
    void Start() override;
    void PickUp();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Feedback::AudioPickableElements> _audioPickableElements;
};

} // namespace Core::TrackObjects
