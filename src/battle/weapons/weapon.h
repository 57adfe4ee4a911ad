// One kind of weapon: its model, how often it fires in the battle and how hard each shot hits.
#pragma once

#include "platform/engine/resources/object_template.h"
#include "platform/reflect/registration.h"

namespace Core::Battle::Weapons {

class Weapon {
public:
    /// The model; it carries a `WeaponFX`.
    Engine::Ref<Engine::ObjectTemplate> weaponTemplate;
    /// Seconds of game time between two shots in the battle.
    float attackDelay = 1.0f;
    /// One shot deals the creature's damage times this, truncated toward zero.
    float damageMultiplier = 1.0f;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Battle::Weapons
