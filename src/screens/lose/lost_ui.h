// The lose screen. After a death on the track it offers, for a few seconds of real time, to continue the run for a
// rewarded ad, otherwise a restart of the same level; after a loss to the boss it shows its boss variant, whose
// button replays the level.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "player/animation/t_rex_animator.h"
#include "player/immortality/i_player_immortality.h"
#include "player/motion/player_motion_controller.h"
#include "progression/coins/ui_coin_manager.h"
#include "screens/level_complete/next_level_button.h"

namespace Core::UI {

/// One continue per level: after it the creature is immortal for a second, and then a later death shows the screen
/// again, with the restart only. Losing twice without a continue in between shows the screen once.
class LostUI final : public Engine::Behaviour {
public:
    static constexpr const char* StartTrigger = "Start";

    void Construct(Core::Game::GameStateBehavior* gameStateBehavior, Core::Coins::UICoinManager* uICoinManager,
                   Core::LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator);

    /// Writes the level number, closes the screen, subscribes to Lose and Finish.
    void Start() override;
    void OnDestroy() override;

    /// Called when the play screen opens: finds the creature's model, motion and collider, and resets the buttons.
    void InitializeObjects();
    /// The continue press: stops the countdown; the ad button on the continue button shows the ad.
    void ShowAd();
    void ContinueGame();
    /// The restart and next-level presses: replays the same level.
    void Reload();
    /// The creature's invulnerability after a continue is over.
    void ResetCountShowScreen();

    int CountClickContinueButton() const { return _countClickContionueButton; }
    int CountShowScreen() const { return _countShowScreen; }
    int CountShowAd() const { return _countShowAd; }
    /// The countdown of the continue offer runs.
    bool IsAsking() const { return static_cast<bool>(_ask); }

private:
    static const Reflect::Registrar _registration;

    void OnLose();
    void ReachFinished();
    void Offer();
    void ShowNextLevelButton();
    void OnEarnReward(bool result);
    void ShowRestartAtFullScale();
    void StopAsking();
    Engine::Routine Ask();
    void SetContinueShown(bool shown);
    void SetRestartShown(bool shown);
    void OpenScreen();
    void PlayLoseSound();
    Core::Player::IPlayerImmortality* Immortality() const;

    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Core::Coins::UICoinManager> _uICoinManager;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;

    /// Shown from Finish on: the boss variant.
    Engine::Ref<Engine::SceneObject> _bossKilledPanel;
    /// Seconds of game time before the boss variant's button.
    float _delayForAnimationsBeforeNextLevel = 3.0f;
    /// Seconds of game time between a death on the track and the offer.
    float _delayForFalling = 2.0f;
    /// Carries the ad button of the continue offer.
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Core::UI::LevelComplete::NextLevelButton> _button2;
    Engine::Ref<Engine::Text> _level;
    Engine::Ref<Core::UI::LevelComplete::NextLevelButton> _restart;
    /// Seconds of real time the continue is offered.
    float _maxAskTime = 5.0f;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _looseSound;

    Engine::Ref<Core::Player::Animation::TRexAnimator> _tRexAnimator;
    Engine::Ref<Engine::Animator> _playerAnimator;
    Engine::Ref<Core::Player::Motion::PlayerMotionController> _playerMotionController;
    /// The creature's contact hub; held by its component so that a destroyed one reads as missing.
    Engine::Ref<Engine::Component> _playerCollider;

    Engine::RoutineHandle _ask;
    int _countShowScreen = 0;
    int _countShowAd = 0;
    int _countClickContionueButton = 0;
    bool _keySpent = false;
};

} // namespace Core::UI
