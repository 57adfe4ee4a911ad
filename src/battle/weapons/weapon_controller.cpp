// The creature's weapons.
#include "battle/weapons/weapon_controller.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/resources/instantiate.h"
#include "progress_store/data.h"

namespace Core::Battle::Weapons {

// Equips a pair of weapon models and turns them in one of two ways, each run by its own routine.
// Start equips first and then launches the routine that copies the creature's rotation; StartFight
// swaps it for the one that aims at the boss. Both routines, and Shoot, depend on the current
// weapon, which SetWeaponIndex alone changes. The sounds go by the weapon index instead, and stay
// silent until Start has found an audio player.
const Reflect::Registrar WeaponController::_registration =
    Reflect::Class<WeaponController>("Core::Battle::Weapons::WeaponController")
        .Base<Engine::Behaviour>()
        .Method("CheckData", &WeaponController::CheckData)
        .Field("_playerRoot", &WeaponController::_playerRoot)
        .Field("_weaponsSettings", &WeaponController::_weaponsSettings)
        .Field("_weaponRootR", &WeaponController::_weaponRootR)
        .Field("_weaponRootL", &WeaponController::_weaponRootL)
        .Field("_weaponHandler", &WeaponController::_weaponHandler)
        .Field("enemyTransform", &WeaponController::_enemyTransform);

namespace {

/// The point on the boss the weapons aim and hit at, above its feet.
constexpr float AimHeight = 9.0f;
// Share of the remaining turn made per second, before capping. A frame of 1/60 s closes half of
// the gap, so an eighth is left after three frames; from 1/30 s upward the weapon snaps straight
// to its target.
constexpr float AimTurnRate = 30.0f;

} // namespace

void WeaponController::Start() {
    // Equipping comes before the routine starts, because the routine's loop ends as soon as it
    // finds no current weapon.
    SetWeaponIndex(Zeph::Data::Data::GetActiveItemIndex(Zeph::Data::ItemClass::Weapons));
    _rotateWeaponRoutine = StartRoutine(RotateWeapon());
    _audioGun = Engine::SceneManager::FindObjectOfType<Feedback::AudioGun>();
}

void WeaponController::CheckData() {
    SetWeaponIndex(Zeph::Data::Data::GetActiveItemIndex(Zeph::Data::ItemClass::Weapons));
}

// Clears the old pair completely before looking up the new weapon, so a failed lookup leaves both
// hands empty and the handler object switched off. The index is stored even then. The routines run
// on across a swap, since they test the current weapon only between their waits and read the new
// transforms on the next pass.
void WeaponController::SetWeaponIndex(int index) {
    _weaponIndex = index;
    for (Engine::Ref<Engine::Transform>* instance : {&_weaponTransformR, &_weaponTransformL}) {
        if (Engine::Transform* t = instance->Get())
            Engine::Object::Destroy(t->GetSceneObject());
        instance->Reset();
    }
    _weaponFX_R.Reset();
    _weaponFX_L.Reset();
    _currentWeapon = nullptr;
    const WeaponsSettings* settings = _weaponsSettings.Get();
    const Weapon* weapon = settings ? settings->Find(index) : nullptr;
    if (!weapon) {
        if (Engine::SceneObject* handler = _weaponHandler.Get())
            handler->SetActive(false);
        return;
    }
    if (Engine::SceneObject* handler = _weaponHandler.Get())
        handler->SetActive(true);
    // Has to be set before the spawning below, which reads the model template from it.
    _currentWeapon = weapon;
    _weaponTransformR = Spawn(_weaponRootR.Get());
    _weaponTransformL = Spawn(_weaponRootL.Get());
    if (Engine::Transform* right = _weaponTransformR.Get())
        _weaponFX_R = right->GetComponent<WeaponFX>();
    if (Engine::Transform* left = _weaponTransformL.Get())
        _weaponFX_L = left->GetComponent<WeaponFX>();
    // Both hands use the same model, so the left one is mirrored.
    if (WeaponFX* left = _weaponFX_L.Get())
        left->FlipX();
}

Engine::Transform* WeaponController::Spawn(Engine::Transform* root) {
    if (!root)
        return nullptr;
    Engine::SceneObject* instance = Engine::Instantiate(_currentWeapon->weaponTemplate.Get(), root->GetSceneObject());
    if (!instance)
        return nullptr;
    Engine::Transform* t = instance->GetTransform();
    if (Engine::Transform* player = _playerRoot.Get())
        t->SetEulerAngles(player->EulerAngles());
    // Zero in the root's space puts the model exactly on its hand, wherever the template was
    // placed.
    t->SetLocalPosition(Engine::Vector3::Zero());
    return t;
}

// Copies the creature's whole rotation every frame, so the models keep its heading whatever
// rotation their hand roots have.
Engine::Routine WeaponController::RotateWeapon() {
    _following = true;
    while (_currentWeapon) {
        if (Engine::Transform* player = _playerRoot.Get()) {
            const Engine::Vector3 euler = player->EulerAngles();
            for (Engine::Transform* t : {_weaponTransformR.Get(), _weaponTransformL.Get()})
                if (t)
                    t->SetEulerAngles(euler);
        }
        co_await Engine::NextFrame{};
    }
    _following = false;
}

void WeaponController::StartFight() {
    _keepOnEnemyRoutine = StartRoutine(KeepWeaponOnEnemy());
    if (_rotateWeaponRoutine)
        StopRoutine(_rotateWeaponRoutine);
    _rotateWeaponRoutine = {};
    // Cleared here because a stopped routine never reaches its own last line.
    _following = false;
}

// Without a boss transform the point lies 9 units above the world origin. A boss at (2, 1, 40)
// gives (2, 10, 40).
Engine::Vector3 WeaponController::AimPoint() const {
    const Engine::Transform* enemy = _enemyTransform.Get();
    return (enemy ? enemy->Position() : Engine::Vector3::Zero()) + Engine::Vector3::Up() * AimHeight;
}

Engine::Routine WeaponController::KeepWeaponOnEnemy() {
    _aiming = true;
    while (_currentWeapon) {
        co_await Engine::EndOfFrame{};
        const Engine::Vector3 target = AimPoint();
        const float t = std::min(1.0f, AimTurnRate * Engine::Time::DeltaTime());
        for (Engine::Transform* weapon : {_weaponTransformR.Get(), _weaponTransformL.Get()}) {
            if (!weapon)
                continue;
            const Engine::Vector3 along = target - weapon->Position();
            // A weapon less than a millionth of a unit from the target has no usable direction to
            // look along, so it keeps its rotation for this frame.
            if (along.SqrMagnitude() < 1e-12f)
                continue;
            const Engine::Quaternion desired = Engine::Quaternion::LookRotation(along);
            weapon->SetRotation(Engine::Quaternion::Slerp(weapon->Rotation(), desired, t));
        }
        co_await Engine::NextFrame{};
    }
    _aiming = false;
}

void WeaponController::Shoot() {
    if (!_currentWeapon)
        return;
    // Taken once, so both weapons' hit effects land on the same point.
    const Engine::Vector3 target = AimPoint();
    for (WeaponFX* fx : {_weaponFX_R.Get(), _weaponFX_L.Get()}) {
        if (!fx)
            continue;
        fx->PlayShootFX();
        fx->PlayHitFX(target, true);
    }
}

namespace {

/// The weapon's looping sound by weapon index: its play and stop; index 0 (no weapon) has none.
struct WeaponSound {
    void (Feedback::AudioGun::*play)();
    void (Feedback::AudioGun::*stop)();
};
// The position in the table is the weapon index, so rows must stay in index order. The empty first
// row only keeps that numbering.
constexpr WeaponSound WeaponSounds[] = {
    {nullptr, nullptr},
    {&Feedback::AudioGun::PlayGunMashineSound, &Feedback::AudioGun::StopGunMashineSound},
    {&Feedback::AudioGun::PlayFlameThrowerSound, &Feedback::AudioGun::StopFlameThrowerSound},
    {&Feedback::AudioGun::PlayBlasterSound, &Feedback::AudioGun::StopBlasterSound},
    {&Feedback::AudioGun::PlayRocketLauncherSound, &Feedback::AudioGun::StopRocketLauncherSound},
};

const WeaponSound* SoundOf(int weaponIndex) {
    // With five rows, indices 1 to 4 have a sound; 0, negative values and 5 upward give null. This
    // guard also keeps the null members of row 0 from being called.
    if (weaponIndex <= 0 || weaponIndex >= static_cast<int>(std::size(WeaponSounds)))
        return nullptr;
    return &WeaponSounds[weaponIndex];
}

} // namespace

void WeaponController::StartSound() {
    if (const WeaponSound* sound = SoundOf(_weaponIndex); sound && _audioGun)
        (_audioGun.Get()->*sound->play)();
}

// Picks the sound by the index held now, so a playing sound has to be stopped before another
// weapon is equipped.
void WeaponController::StopSound() {
    if (const WeaponSound* sound = SoundOf(_weaponIndex); sound && _audioGun)
        (_audioGun.Get()->*sound->stop)();
}

} // namespace Core::Battle::Weapons
