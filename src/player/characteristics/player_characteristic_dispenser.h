// Hands out the creature's base health and damage: the bought upgrade levels looked up in the upgrade tables.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "upgrade_levels/damage_modification_level_model.h"
#include "upgrade_levels/health_modification_level_model.h"
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace Core::Player::Characteristics {

class PlayerCharacteristicDispenser final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior,
                   Upgrades::HealthModificationLevelModel* healthModificationLevelModel,
                   Upgrades::DamageModificationLevelModel* damageModificationLevelModel);

    /// Subscribes the reading of the upgrade levels to the Play launch.
    void Awake() override;

    /// The health of the stored upgrade level; a level outside the table takes its nearest end (0 for no table).
    int GetHealth() const;
    /// The damage of the stored upgrade level; a level outside the table takes its nearest end (0 for no table).
    int GetDamage() const;

    int HealthModificationLevel() const { return _healthModificationLevel; }
    int DamageModificationLevel() const { return _damageModificationLevel; }

private:
    static const Reflect::Registrar _registration;

    void ReadLevels();

    Engine::Ref<Upgrades::UpgradeCharacteristicAccordance> _upgradeCharacteristicAccordance;
    Engine::Ref<Upgrades::HealthModificationLevelModel> _healthModificationLevelModel;
    Engine::Ref<Upgrades::DamageModificationLevelModel> _damageModificationLevelModel;
    int _healthModificationLevel = 0;
    int _damageModificationLevel = 0;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::Player::Characteristics
