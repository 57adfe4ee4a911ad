// The screen shown after every scene load until the play press: it arms the play button on Prestart, and the
// press closes it, starts the level timer and launches Play.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/level_timer.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/object.h"
#include "screens/level_start/play_button.h"

namespace Core::UI::LevelStart {

class LevelStartScreen final : public Engine::Behaviour {
public:
    Engine::Event<> LevelStarting;
    Engine::Event<> ClosingScreen;

    void Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                   Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant, PlayButton* playButton);

    /// Subscribes `Initialize` to Prestart and hides the play button (the drag area presses it).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// On Prestart: arms the play button.
    void Initialize();
    /// The play press: closes the screen and launches Play.
    void LaunchGame();
    void CloseScreen();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelTimer> _levelTimer;
    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    Engine::Ref<PlayButton> _playButton;
};

} // namespace Core::UI::LevelStart
