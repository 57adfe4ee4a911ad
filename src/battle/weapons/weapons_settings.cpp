// The weapon list asset and its entries.
#include "battle/weapons/weapons_settings.h"

namespace Core::Battle::Weapons {

// Registers the weapon entry and the list asset with reflection, and looks entries up by weapon
// index.
const Reflect::Registrar Weapon::_registration = Reflect::Class<Weapon>("Core::Battle::Weapons::Weapon")
                                                     .Field("weaponTemplate", &Weapon::weaponTemplate)
                                                     .Field("attackDelay", &Weapon::attackDelay)
                                                     .Field("damageMultiplier", &Weapon::damageMultiplier);

const Reflect::Registrar WeaponsSettings::_registration =
    Reflect::Class<WeaponsSettings>("Core::Battle::Weapons::WeaponsSettings")
        .Base<Engine::DataAsset>()
        .Field("weapons", &WeaponsSettings::weapons);

const Weapon* WeaponsSettings::Find(int index) const {
    // With four entries, 1 to 3 are valid; 0, -1 and 4 give null. The size is cast to int so that
    // the comparison stays signed.
    if (index <= 0 || index >= static_cast<int>(weapons.size()))
        return nullptr;
    // Points into the vector, so it is valid only until the list is resized.
    return &weapons[static_cast<std::size_t>(index)];
}

} // namespace Core::Battle::Weapons
