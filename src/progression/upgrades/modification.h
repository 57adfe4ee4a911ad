// The generic upgrade logic over one table of the upgrade asset and one stored level model.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "progression/upgrades/i_modification.h"
#include "upgrade_levels/modification_level_model.h"
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace Core::Upgrades {

/// With a table of n entries the shown levels run from 1 to n - 1; entry n - 1 is never reached as a level,
/// its cost only stands in for out-of-range stored levels.
template <class TModel>
class Modification : public Engine::Behaviour, public IModification {
    static_assert(std::is_base_of_v<ModificationLevelModel, TModel>);

public:
    void Construct(TModel* model) { Model = Engine::Ref<TModel>(model); }

    int Level() const override { return (Model ? Model->Load() : ModificationLevelModel::DefaultValue) + 1; }

    int Cost() const override {
        const std::vector<const IHasUpgradeCost*> sequence = Sequence();
        if (sequence.empty())
            return 0;
        const int n = static_cast<int>(sequence.size());
        const int level = Level();
        if (level >= n || level < 0)
            return sequence.back()->GetUpgradeCost();
        return sequence[static_cast<std::size_t>(level)]->GetUpgradeCost();
    }

    bool Upgrade() override {
        SetLevel(Level() + 1);
        _upgraded.Invoke();
        return Level() < Count() - 1;
    }

    bool IsLevelMax() const override { return Level() >= Count() - 1; }
    bool IsNextLevelMax() const override { return Level() + 1 >= Count() - 1; }
    Engine::Event<>& Upgraded() override { return _upgraded; }

    const UpgradeCharacteristicAccordance* Accordance() const { return _upgradeCharacteristicAccordance.Get(); }

    Engine::Ref<TModel> Model;

protected:
    Modification() = default;

    virtual std::vector<const IHasUpgradeCost*>
    GetUpgradeSequence(const UpgradeCharacteristicAccordance& accordance) const = 0;

    Engine::Ref<UpgradeCharacteristicAccordance> _upgradeCharacteristicAccordance;

private:
    int ModificationMaxLevel() const { return Count() - 1; }
    int Count() const { return static_cast<int>(Sequence().size()); }
    void SetLevel(int value) {
        if (Model)
            Model->Save(value - 1);
    }
    std::vector<const IHasUpgradeCost*> Sequence() const {
        if (const UpgradeCharacteristicAccordance* accordance = _upgradeCharacteristicAccordance.Get())
            return GetUpgradeSequence(*accordance);
        return {};
    }

    Engine::Event<> _upgraded;
};

} // namespace Core::Upgrades
