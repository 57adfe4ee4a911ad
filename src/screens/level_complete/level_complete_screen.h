// The screen after a won boss battle: the level number, the coins earned, the way to the next element, a fivefold
// reward for a rewarded ad and the next-level button. Leaving it passes the rate-us window and, with enough keys, the
// treasure, makes future bosses stronger when the creature has outgrown them, and launches Complete.
#pragma once

#include "boss_stats/enemy.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "player/characteristics/player_characteristics.h"
#include "progression/coins/ui_coin_manager.h"
#include "progression/elements/i_element_unlocking_progress.h"
#include "progression/flow/i_level_complete_screen.h"
#include "progression/treasure/i_treasure_window.h"
#include "screens/level_complete/next_level_button.h"
#include "screens/rating/i_rate_us.h"

namespace Core::UI::LevelComplete {

/// Inactive from its start until it opens after Win; the money animation, the button animation and the treasure
/// detour happen at most once per scene. The element progress, the rate-us window and the treasure are optional:
/// without them the screen shows no element progress, and the next-level press goes straight on.
class LevelCompleteScreen final : public Engine::Behaviour, public Core::ILevelCompleteScreen {
public:
    /// Starts after the level component, which instantiates the level with its creature and boss.
    static constexpr int ExecutionOrderValue = 200;
    /// Seconds of game time between Win and the screen.
    static constexpr float OpeningDelay = 1.5f;
    static constexpr int AdRewardMultiplier = 5;
    /// The level number that forces the rate-us window (the one after the fourth level).
    static constexpr int ForcedRateUsLevel = 5;
    static constexpr int LevelsPerEnemyUpdate = 3;

    void Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                   Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                   Core::Coins::UICoinManager* uICoinManager,
                   Core::LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator);

    /// Finds the creature, the boss and the keys, writes the level number and closes the screen. Without a new-skin
    /// screen in charge (the scene's skins switch off) the screen opens itself on Win.
    void Start() override;
    void OnDestroy() override;

    /// Makes Win open the screen; a second call changes nothing.
    void SubscribeOpeningScreen() override;
    void UnsubscribeOpeningScreen() override;
    /// Opens the screen after `OpeningDelay`.
    void OpenScreen() override;
    void OpenScreenWithoutTreasure();
    /// The multiplier button's press: the ad button on it shows the ad, and its result comes to `EarnReward`.
    void ShowRewardedAd();
    /// The next-level press.
    void CheckRateUs();
    /// Leaves for the next level, through the treasure the first time it is ready; the treasure window comes back
    /// here when it closes.
    void OnLevelChange() override;

    bool MoneyAdded() const { return _moneyAdded; }
    bool RewardMultiplied() const { return _rewardMultiplied; }

private:
    static const Reflect::Registrar _registration;

    void EarnReward(bool result);
    void ShowFullScreen();
    void OnElementUnlock();
    void OnElementLocked();
    void AddMoney();
    void ShowNextButton();
    void SetAdButtonPressable(bool pressable);
    void UpdateEnemyStats();
    void Leave();
    Core::Progression::IElementUnlockingProgress* ElementProgress() const;

    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<Core::Coins::UICoinManager> _uICoinManager;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;

    /// Carries the treasure window (`ITreasureWindow`).
    Engine::Ref<Engine::SceneObject> _treasureScreen;
    /// Seconds of game time from the money animation to the next-level button.
    float _delayForAnimations = 3.0f;
    Engine::Ref<NextLevelButton> _nextButton;
    /// The reward multiplier; the ad button sits on it.
    Engine::Ref<Engine::Button> _showAdButton;
    Engine::Ref<Engine::Text> _levelText;
    /// Carries the rate-us window (`IRateUs`).
    Engine::Ref<Engine::SceneObject> _rateUs;
    /// The offer before the ad is watched, and its used variant after.
    Engine::Ref<Engine::SceneObject> _adLoadedUI;
    Engine::Ref<Engine::SceneObject> _adFiledToLoadUI;
    /// Carries the element unlocking progress (`IElementUnlockingProgress`).
    Engine::Ref<Engine::SceneObject> _elementProgress;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _winSound;

    Engine::Ref<Core::Player::Characteristics::PlayerCharacteristics> _playerCharacteristics;
    Engine::Ref<Core::Battle::Enemy> _enemy;

    bool _treasureShown = false;
    bool _moneyAdded = false;
    bool _buttonAnimShown = false;
    bool _processingElement = false;
    /// One paid top-up per level, whatever the ad button reports afterwards.
    bool _rewardMultiplied = false;
    bool _opened = false;
    bool _leaving = false;
};

} // namespace Core::UI::LevelComplete
