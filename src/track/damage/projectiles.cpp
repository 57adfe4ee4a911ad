// The projectiles.
#include "track/damage/projectiles.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

// Moves the three kinds of projectile. Bolts and bullets advance in Update, while the stone does
// nothing by itself until its shot flag is set, after which FixedUpdate calls Shot. Contact is
// handled by DamagingPickup, with each class supplying its own sound and damage count.
const Reflect::Registrar CatapultStone::_registration =
    Reflect::Class<CatapultStone>("Core::TrackObjects::CatapultStone")
        .Base<DamagingPickup>()
        .Field("_damage", &CatapultStone::_damage)
        .Field("_forceShot", &CatapultStone::_forceShot);

const Reflect::Registrar CrossbowBullet::_registration =
    Reflect::Class<CrossbowBullet>("Core::TrackObjects::CrossbowBullet")
        .Base<DamagingPickup>()
        .Field("_damage", &CrossbowBullet::_damage)
        .Field("_speed", &CrossbowBullet::_speed);

const Reflect::Registrar GunMashineBullet::_registration =
    Reflect::Class<GunMashineBullet>("Core::TrackObjects::GunMashineBullet")
        .Base<DamagingPickup>()
        .Field("_damage", &GunMashineBullet::_damage)
        .Field("_speed", &GunMashineBullet::_speed);

const Reflect::Registrar BulletHitEffect::_registration =
    Reflect::Class<BulletHitEffect>("Core::TrackObjects::BulletHitEffect").Base<Engine::Behaviour>();

void CatapultStone::Start() {
    DamagingPickup::Start();
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

void CatapultStone::FixedUpdate() {
    // The catapult's routine sets this flag through SetBoolShot and nothing here clears it, so the
    // push repeats until a caller passes false.
    if (_isShot)
        Shot();
}

void CatapultStone::Shot() {
    if (!_rigidbody)
        return;
    // The stone rides in the bucket as a kinematic body: launched, physics takes it over.
    _rigidbody->SetUseGravity(true);
    // A kinematic body does not respond to forces, so this must be off before the push below.
    if (_rigidbody->IsKinematic())
        _rigidbody->SetIsKinematic(false);
    // Detached so that the bucket's remaining swing no longer carries the stone; on later steps
    // there is normally no parent left to leave.
    GetTransform()->SetParent(nullptr, true);
    // The up direction is read anew at each step, so if the stone tumbles, the push turns with it.
    _rigidbody->AddForce(GetTransform()->Up() * _forceShot);
}

void CrossbowBullet::PlaySound(Feedback::AudioPickableElements& audio) const {
    Engine::Debug::Log("Pick Crossbow Bullet Sound");
    audio.PlayCrossbowBulletSound();
}

void CrossbowBullet::Update() {
    // Scaling by frame time makes the speed independent of the frame rate: at 20 units per second,
    // a 0.05 second frame moves the bolt 1 unit.
    GetTransform()->Translate(Engine::Vector3::Forward() * (_speed * Engine::Time::DeltaTime()), Engine::Space::Self);
}

void GunMashineBullet::Update() {
    GetTransform()->Translate(Engine::Vector3::Forward() * (_speed * Engine::Time::DeltaTime()), Engine::Space::Self);
}

} // namespace Core::TrackObjects
