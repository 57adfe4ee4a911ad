// The creature's weapon pair: equips the weapon chosen in the item store into both hands, keeps them turned
// with the creature while it runs, aims them at the boss in the battle and plays each shot's effects.
#pragma once

#include "battle/weapons/weapon_fx.h"
#include "battle/weapons/weapons_settings.h"
#include "feedback/audio_gun.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"

namespace Core::Battle::Weapons {

class WeaponController final : public Engine::Behaviour {
public:
    /// Equips the item store's active weapon and starts following the creature's rotation.
    void Start() override;

    int weaponIndex() const { return _weaponIndex; }
    /// Null while no weapon is equipped (index 0).
    const Weapon* currentWeapon() const { return _currentWeapon; }

    /// Re-reads the active weapon from the item store and equips it again (the same index respawns both models).
    void CheckData();
    /// From following the creature to aiming at the boss.
    void StartFight();
    /// One shot's effects from the right, then the left weapon.
    void Shoot();
    /// The equipped weapon's looping sound; nothing for index 0. The sound player is not part of the game yet,
    /// so both are silent for now.
    void StartSound();
    void StopSound();

    Engine::Transform* enemyTransform() const { return _enemyTransform.Get(); }
    void SetEnemyTransform(Engine::Transform* target) { _enemyTransform = target; }

    Engine::Transform* WeaponTransformR() const { return _weaponTransformR.Get(); }
    Engine::Transform* WeaponTransformL() const { return _weaponTransformL.Get(); }
    WeaponFX* WeaponFXRight() const { return _weaponFX_R.Get(); }
    WeaponFX* WeaponFXLeft() const { return _weaponFX_L.Get(); }
    bool IsAiming() const { return _aiming; }
    bool IsFollowing() const { return _following; }

private:
    static const Reflect::Registrar _registration;

    /// Destroys both instances and spawns the weapon of `index` (none for 0 or an index the list lacks).
    void SetWeaponIndex(int index);
    Engine::Transform* Spawn(Engine::Transform* root);
    Engine::Vector3 AimPoint() const;
    Engine::Routine RotateWeapon();
    Engine::Routine KeepWeaponOnEnemy();

    Engine::Ref<Engine::Transform> _playerRoot;
    Engine::Ref<WeaponsSettings> _weaponsSettings;
    Engine::Ref<Engine::Transform> _weaponRootR;
    Engine::Ref<Engine::Transform> _weaponRootL;
    Engine::Ref<Engine::SceneObject> _weaponHandler;
    Engine::Ref<Engine::Transform> _enemyTransform;

    int _weaponIndex = 0;
    Engine::Ref<Feedback::AudioGun> _audioGun;
    const Weapon* _currentWeapon = nullptr;
    Engine::Ref<Engine::Transform> _weaponTransformR;
    Engine::Ref<Engine::Transform> _weaponTransformL;
    Engine::Ref<WeaponFX> _weaponFX_R;
    Engine::Ref<WeaponFX> _weaponFX_L;
    Engine::RoutineHandle _rotateWeaponRoutine;
    Engine::RoutineHandle _keepOnEnemyRoutine;
    bool _following = false;
    bool _aiming = false;
};

} // namespace Core::Battle::Weapons
