// The screen shown after every scene load until the play press: the level number and its element icons, the
// health and damage upgrades (offered for a rewarded ad when they cannot be afforded), the drag hint. The press
// closes it, starts the level timer and launches Play.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/level_timer.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"
#include "progression/coins/coin_manager.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"
#include "progression/upgrades/upgrade_damage_modification_button.h"
#include "progression/upgrades/upgrade_health_modification_button.h"
#include "screens/level_start/level_default_elements_shower.h"
#include "screens/level_start/level_number_shower.h"
#include "screens/level_start/play_button.h"

namespace Core::UI::LevelStart {

class LevelStartScreen final : public Engine::Behaviour {
public:
    /// Seconds of game time between two looks for a loaded rewarded ad while an upgrade is out of reach.
    static constexpr float AdCheckInterval = 0.25f;

    Engine::Event<> LevelStarting;
    Engine::Event<> ClosingScreen;

    void Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                   Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                   Core::Coins::CoinManager* coinManager, Core::Upgrades::DamageModification* damageModification,
                   Core::Upgrades::HealthModification* healthModification,
                   LevelDefaultElementsShower* levelDefaultElementsShower, LevelNumberShower* levelNumberShower,
                   PlayButton* playButton,
                   Core::Upgrades::UpgradeHealthModificationButton* upgradeHealthModificationButton,
                   Core::Upgrades::UpgradeDamageModificationButton* upgradeDamageModificationButton);

    /// Subscribes `Initialize` to Prestart and hides the play button (the drag area presses it).
    void Awake() override;
    /// Sets up both upgrade buttons, then raises `LevelStarting`.
    void Start() override;
    void OnDestroy() override;

    /// On Prestart: the level number, the element icons, and the play button armed.
    void Initialize();
    /// The play press: closes the screen and launches Play.
    void LaunchGame();
    /// Closes the screen for the rest of the level and starts the level timer; pending ad checks stop.
    void CloseScreen();
    /// Leaves the ad offer on every upgrade the player can now afford (damage first, then health).
    void CheckButtonsUpgrade();

    void UpgradeHealthModification();
    void UpgradeDamageModification();
    void OnEarnHPReward(bool result);
    void OnEarnDamageReward(bool result);

private:
    static const Reflect::Registrar _registration;

    void InitializeButton(Core::Upgrades::UpgradeModificationButton* button,
                          Core::Upgrades::IModification* modification, void (LevelStartScreen::*onClicked)());
    void CheckForAd(Core::Upgrades::UpgradeModificationButton* button, Core::Upgrades::IModification* modification);
    void UpgradeModification(Core::Upgrades::UpgradeModificationButton* button,
                             Core::Upgrades::IModification* modification);
    void OnEarnReward(bool result, Core::Upgrades::UpgradeModificationButton* button,
                      Core::Upgrades::IModification* modification);
    void SetAdStatus(Core::Upgrades::UpgradeModificationButton* button, bool active);
    bool CanAfford(const Core::Upgrades::IModification* modification) const;
    Engine::Routine CheckForAdLater(bool health);
    bool IsHealth(const Core::Upgrades::UpgradeModificationButton* button) const;

    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelTimer> _levelTimer;
    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<Core::Coins::CoinManager> _coinManager;
    Engine::Ref<Core::Upgrades::DamageModification> _damageModification;
    Engine::Ref<Core::Upgrades::HealthModification> _healthModification;
    Engine::Ref<LevelDefaultElementsShower> _levelDefaultElementsShower;
    Engine::Ref<LevelNumberShower> _levelNumberShower;
    Engine::Ref<PlayButton> _playButton;
    Engine::Ref<Core::Upgrades::UpgradeHealthModificationButton> _upgradeHealthModificationButton;
    Engine::Ref<Core::Upgrades::UpgradeDamageModificationButton> _upgradeDamageModificationButton;
    /// One pending re-check per button at most: a new check replaces the waiting one.
    Engine::RoutineHandle _healthAdCheck;
    Engine::RoutineHandle _damageAdCheck;
    bool _closed = false;
};

} // namespace Core::UI::LevelStart
