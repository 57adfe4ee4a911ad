// The screen shown while the creature runs: the level number and the icons of its starting elements. It opens
// on Play, marks the matching element pickups and starts the collect-elements tutorial, and closes on Finish,
// taking the evolution bar with it.
#pragma once

#include <string_view>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "player/evolution/evolution_progress_bar.h"
#include "screens/level_play/level_default_elements_shower.h"
#include "screens/level_play/level_number_shower.h"
#include "screens/lose/lost_ui.h"

namespace Core::UI::LevelPlay {

class LevelPlayScreen final : public Engine::Behaviour {
public:
    /// Logged when the tutorial could not be started (a level without one, for example).
    static constexpr const char* TutorialFailureLine = "----";
    /// Looked up by its registered name, so that the screen does not link it (the tutorial builds on the screens);
    /// a scene without one simply has none.
    static constexpr const char* TutorialTypeName = "TutorialCollectElements";

    void Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                   Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                   LevelDefaultElementsShower* levelDefaultElementsShower, LevelNumberShower* levelNumberShower,
                   Core::Player::Evolution::EvolutionProgressBar* evolutionProgressBar);

    /// Subscribes to Play and Finish. It runs before the screen closes itself on waking, which leaves the object
    /// inactive until Play.
    void Awake() override;
    void OnDestroy() override;

    /// On Play: fills the widgets, opens the screen, marks the pickups that match the level's elements (through the
    /// scene's level check; a scene without pickups has none).
    void Initialize();
    /// On Finish; the evolution bar goes with the screen (a new level shows it again).
    void CloseScreen();

private:
    static const Reflect::Registrar _registration;

    void OpenScreen();
    void StartTutorial();
    void ShowEvolutionBar(bool shown);

    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<LevelDefaultElementsShower> _levelDefaultElementsShower;
    Engine::Ref<LevelNumberShower> _levelNumberShower;
    /// Shown with the screen, hidden when it closes; the bar fills itself from the creature's evolution.
    Engine::Ref<Core::Player::Evolution::EvolutionProgressBar> _evolutionProgressBar;
    /// Prepared for the run each time the screen opens.
    Engine::Ref<Core::UI::LostUI> _lostUI;
};

} // namespace Core::UI::LevelPlay
