// The stored damage upgrade level, under "DamageModificationLevel".
#pragma once

#include "upgrade_levels/modification_level_model.h"

namespace Core::Upgrades {

class DamageModificationLevelModel final : public ModificationLevelModel {
public:
    std::string SpecificKey() const override { return "DamageModificationLevel"; }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
