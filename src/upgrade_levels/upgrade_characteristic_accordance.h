// The upgrade tables: for every stored level, the characteristic's value and the coin cost of reaching it.
#pragma once

#include <vector>

#include "platform/engine/resources/data_asset.h"
#include "platform/reflect/registration.h"

namespace Core::Upgrades {

class IHasUpgradeCost {
public:
    virtual ~IHasUpgradeCost() = default;
    virtual int GetUpgradeCost() const = 0;

private:
    static const Reflect::Registrar _registration;
};

struct AccordanceUpgradeHealth : IHasUpgradeCost {
    int BasicHealth = 0;
    int UpgradeCost = 0;

    int GetUpgradeCost() const override { return UpgradeCost; }

    static const Reflect::Registrar _registration;
};

struct AccordanceUpgradeDamage : IHasUpgradeCost {
    int BasicDamage = 0;
    int UpgradeCost = 0;

    int GetUpgradeCost() const override { return UpgradeCost; }

    static const Reflect::Registrar _registration;
};

/// Entry k holds the value at stored level k and the cost of reaching it; entry 0's cost is never charged.
class UpgradeCharacteristicAccordance final : public Engine::DataAsset {
public:
    std::vector<AccordanceUpgradeHealth> AccordanceHealth;
    std::vector<AccordanceUpgradeDamage> AccordanceDamage;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
