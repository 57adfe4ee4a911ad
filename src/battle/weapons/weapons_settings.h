// The weapon list asset: one entry per weapon index; index 0 means no weapon and its entry is never read.
#pragma once

#include <vector>

#include "battle/weapons/weapon.h"
#include "platform/engine/resources/data_asset.h"

namespace Core::Battle::Weapons {

class WeaponsSettings final : public Engine::DataAsset {
public:
    std::vector<Weapon> weapons;

    /// The entry of a weapon index; null for 0 and for an index the list does not hold.
    const Weapon* Find(int index) const;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Battle::Weapons
