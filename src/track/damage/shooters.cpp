// The shooters and the ink blot.
#include "track/damage/shooters.h"

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/tween/tweens.h"

namespace Core::TrackObjects {

// Aims three kinds of shooter at the player object and lets each fire once when it is near enough;
// it also spins a barrel and handles the ink pickup. Each shooter looks the player up in Start,
// then turns and measures the distance in Update. The catapult and the machine gun leave the timed
// part of firing to a routine, while the crossbow fires at once. The _isShot flag is set as firing
// starts and is not cleared afterwards, so leaving and re-entering the range does not fire again.
const Reflect::Registrar Catapult::_registration = Reflect::Class<Catapult>("Core::TrackObjects::Catapult")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("_bucket", &Catapult::_bucket)
                                                       .Field("_timeBucketRotate", &Catapult::_timeBucketRotate)
                                                       .Field("_stone", &Catapult::_stone)
                                                       .Field("_rotationSpeed", &Catapult::_rotationSpeed)
                                                       .Field("_distanceForShot", &Catapult::_distanceForShot)
                                                       .Field("_audioSource", &Catapult::_audioSource)
                                                       .Field("_shotCatapultStone", &Catapult::_shotCatapultStone)
                                                       .Field("_bucketRotateX", &Catapult::_bucketRotateX);

const Reflect::Registrar Crossbow::_registration = Reflect::Class<Crossbow>("Core::TrackObjects::Crossbow")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("_bullet", &Crossbow::_bullet)
                                                       .Field("_shotPoint", &Crossbow::_shotPoint)
                                                       .Field("_distanceForShot", &Crossbow::_distanceForShot)
                                                       .Field("_rotationSpeed", &Crossbow::_rotationSpeed)
                                                       .Field("_audioSource", &Crossbow::_audioSource)
                                                       .Field("_crossbowBulletShot", &Crossbow::_crossbowBulletShot);

const Reflect::Registrar GunMashine::_registration =
    Reflect::Class<GunMashine>("Core::TrackObjects::GunMashine")
        .Base<Engine::Behaviour>()
        .Field("_bullet", &GunMashine::_bullet)
        .Field("_shotPoint", &GunMashine::_shotPoint)
        .Field("_effectPoint", &GunMashine::_effectPoint)
        .Field("_distanceForShot", &GunMashine::_distanceForShot)
        .Field("_distanceForLaser", &GunMashine::_distanceForLaser)
        .Field("_rotationSpeed", &GunMashine::_rotationSpeed)
        .Field("_baseRotationGun", &GunMashine::_baseRotationGun)
        .Field("_laser", &GunMashine::_laser)
        .Field("_bulletsCount", &GunMashine::_bulletsCount)
        .Field("_intervalBetweenShots", &GunMashine::_intervalBetweenShots)
        .Field("_shotEffect", &GunMashine::_shotEffect)
        .Field("_usingLaser", &GunMashine::_usingLaser)
        .Field("_audioSource", &GunMashine::_audioSource)
        .Field("_shots", &GunMashine::_shots);

const Reflect::Registrar GunMashineRotation::_registration =
    Reflect::Class<GunMashineRotation>("Core::TrackObjects::GunMashineRotation")
        .Base<Engine::Behaviour>()
        .Field("_rotationTime", &GunMashineRotation::_rotationTime)
        .Field("_maxRotation", &GunMashineRotation::_maxRotation);

const Reflect::Registrar Ink::_registration = Reflect::Class<Ink>("Core::TrackObjects::Ink").Base<Engine::Behaviour>();

namespace {

// Lets the shooters leave the source or the clip unset: the shot is then silent instead of
// dereferencing null.
void PlayOnce(Engine::AudioSource* source, Engine::AudioClip* clip) {
    if (source && clip)
        source->PlayOneShot(clip);
}

/// The rotation that turns `from` straight towards `target`, or `fallback` when they coincide.
Engine::Quaternion LookAtFrom(Engine::Vector3 from, Engine::Vector3 target, Engine::Quaternion fallback) {
    const Engine::Vector3 direction = target - from;
    // The squared length is compared, so positions within 0.0001 units count as the same; a zero
    // direction would give no rotation to look along.
    return direction.SqrMagnitude() > 1e-8f ? Engine::Quaternion::LookRotation(direction) : fallback;
}

// The full distance counts, height included, and the limit itself is outside: at exactly 30 with a
// limit of 30 the result is false. Both pointers must be non-null, which the callers check first.
bool Closer(const Engine::Transform* a, const Engine::Transform* b, float distance) {
    return Engine::Vector3::Distance(a->Position(), b->Position()) < distance;
}

} // namespace

Engine::Transform* FindCreature() {
    Engine::SceneObject* player = Engine::SceneManager::FindWithTag("Player");
    return player ? player->GetTransform() : nullptr;
}

void Catapult::Start() {
    // Looked up only here, so if the scene has no player object at this moment, the catapult
    // neither turns nor fires later.
    _player = FindCreature();
}

void Catapult::Update() {
    Engine::Transform* player = _player.Get();
    if (!player)
        return;
    Engine::Transform* transform = GetTransform();
    const Engine::Quaternion current = transform->Rotation();
    const Engine::Quaternion look = LookAtFrom(transform->Position(), player->Position(), current);
    // The last argument is a fraction of the remaining turn, not an angle: at speed 2 a 0.02
    // second frame covers 4% of it, so the turning slows as the catapult lines up.
    const Engine::Quaternion turned =
        Engine::Quaternion::Slerp(current, look, _rotationSpeed * Engine::Time::DeltaTime());
    // Only the turn about the vertical is kept (with the small lift of the original rig).
    transform->SetRotation(Engine::Quaternion(0.0f, turned.y + 0.05f, 0.0f, turned.w));
    if (!_isShot && Closer(transform, player, _distanceForShot))
        StartRoutine(ShotRoutine());
}

Engine::Routine Catapult::ShotRoutine() {
    // Set before the first wait, so that Update does not start a second routine while the bucket
    // is still swinging.
    _isShot = true;
    PlayOnce(_audioSource.Get(), _shotCatapultStone.Get());
    if (_bucket)
        Tween::Tweens::LocalRotate(_bucket.Get(), Engine::Vector3(_bucketRotateX, 0.0f, 0.0f), _timeBucketRotate);
    // The stone is let go halfway through the bucket's swing: after 0.2 seconds when the swing
    // takes 0.4.
    co_await Engine::WaitSeconds{_timeBucketRotate * 0.5f};
    // Fetched after the wait, so the reference is tested at the moment of use. Setting the flag
    // only hands over; the stone's own FixedUpdate does the launching.
    if (CatapultStone* stone = _stone.Get())
        stone->SetBoolShot(true);
}

void Crossbow::Start() {
    _player = FindCreature();
}

void Crossbow::Update() {
    Engine::Transform* player = _player.Get();
    if (!player)
        return;
    Engine::Transform* transform = GetTransform();
    const Engine::Quaternion look = LookAtFrom(transform->Position(), player->Position(), transform->Rotation());
    // The last argument is a largest angle, so the crossbow turns at a steady rate, unlike the
    // catapult: at 90 degrees per second, a 0.02 second frame allows 1.8 degrees.
    transform->SetRotation(
        Engine::Quaternion::RotateTowards(transform->Rotation(), look, _rotationSpeed * Engine::Time::DeltaTime()));
    // The turning above goes on after the shot; only the firing below happens once.
    if (_isShot || !Closer(transform, player, _distanceForShot))
        return;
    _isShot = true;
    PlayOnce(_audioSource.Get(), _crossbowBulletShot.Get());
    // The bolt flies along its own forward axis, so the rotation given here decides its path.
    // Nothing waits for the aim to settle, so it may still lag behind the player.
    if (_bullet && _shotPoint)
        Engine::Instantiate(_bullet.Get(), _shotPoint->Position(), transform->Rotation());
}

void GunMashine::Start() {
    _player = FindCreature();
}

void GunMashine::Update() {
    Engine::Transform* player = _player.Get();
    Engine::Transform* turret = _baseRotationGun.Get();
    // The turret part is what turns, and distances are measured from it, so without it the gun
    // does nothing.
    if (!player || !turret)
        return;
    const Engine::Quaternion look = LookAtFrom(turret->Position(), player->Position(), turret->Rotation());
    turret->SetRotation(
        Engine::Quaternion::RotateTowards(turret->Rotation(), look, _rotationSpeed * Engine::Time::DeltaTime()));
    // With the default distances the laser comes on below 45 units and the burst starts below 30;
    // if the player is already that near, both happen in the same frame.
    if (_usingLaser && !_isShowLaser && Closer(turret, player, _distanceForLaser))
        SwitchLaser(true);
    if (!_isShot && Closer(turret, player, _distanceForShot))
        StartRoutine(BurstRoutine());
}

Engine::Routine GunMashine::BurstRoutine() {
    _isShot = true;
    PlayOnce(_audioSource.Get(), _shots.Get());
    // A count of 0 or less creates no bullets, yet the sound has played and the laser is still
    // hidden afterwards.
    for (int i = 0; i < _bulletsCount; ++i) {
        Engine::Transform* turret = _baseRotationGun.Get();
        // Read afresh for every bullet, because Update keeps turning the turret during the burst
        // and later bullets should leave along the new aim.
        const Engine::Quaternion aim = turret ? turret->Rotation() : GetTransform()->Rotation();
        if (_shotEffect && _effectPoint)
            Engine::Instantiate(_shotEffect.Get(), _effectPoint->Position(), aim);
        if (_bullet && _shotPoint)
            Engine::Instantiate(_bullet.Get(), _shotPoint->Position(), aim);
        co_await Engine::WaitSeconds{_intervalBetweenShots};
    }
    // The loop has already waited one interval after the last bullet, so with the default values
    // the laser goes off 0.2 + 1.5 = 1.7 seconds after it.
    co_await Engine::WaitSeconds{LaserHideDelay};
    SwitchLaser(false);
}

void GunMashine::SwitchLaser(bool show) {
    if (_laser)
        _laser->SetActive(show);
    // Set to true even when hiding, because it records that the laser has been switched, not that
    // it is visible. Storing the argument instead would let Update turn the laser on again after
    // the burst.
    _isShowLaser = true;
}

void GunMashineRotation::Start() {
    // Linear easing keeps the spin even, and each loop restarts from the initial angle. With 180
    // degrees the barrel jumps back half a turn each time, which goes unnoticed only if it looks
    // the same from both sides.
    Tween::Tweens::LocalRotate(GetTransform(), Engine::Vector3(_maxRotation, 0.0f, 0.0f), _rotationTime,
                               Tween::RotateMode::FastBeyond360)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Restart);
}

void Ink::Start() {
    _audioPickableElements = Engine::SceneManager::FindObjectOfType<Feedback::AudioPickableElements>();
}

// Unlike the damaging pickups, this reports nothing to the evolution; it plays the sound if a
// player for it was found, then destroys the whole scene object, not just this component.
void Ink::PickUp() {
    if (_audioPickableElements)
        _audioPickableElements->PlayInkPickSound();
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Core::TrackObjects
