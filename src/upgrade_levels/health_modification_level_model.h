// The stored health upgrade level, under "HealthModificationLevel".
#pragma once

#include "upgrade_levels/modification_level_model.h"

namespace Core::Upgrades {

class HealthModificationLevelModel final : public ModificationLevelModel {
public:
    std::string SpecificKey() const override { return "HealthModificationLevel"; }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
