// The level start screen.
#include "screens/level_start/level_start_screen.h"

#include "platform/engine/core/scene_object.h"

namespace Core::UI::LevelStart {

const Reflect::Registrar LevelStartScreen::_registration =
    Reflect::Class<LevelStartScreen>("Core::UI::LevelStart::LevelStartScreen")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelStartScreen::Construct)
        .Field("_levelTimer", &LevelStartScreen::_levelTimer);

void LevelStartScreen::Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                                 Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                 PlayButton* playButton) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _playButton = playButton;
}

void LevelStartScreen::Awake() {
    if (_gameStateBehavior) {
        _gameStateBehavior->SwitchState<Core::Game::PrestartGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(
            Core::Game::Action::Bind(this, &LevelStartScreen::Initialize));
    }
    if (_playButton)
        _playButton->GetSceneObject()->SetActive(false);
}

void LevelStartScreen::Start() {
    LevelStarting.Invoke();
}

void LevelStartScreen::OnDestroy() {
    if (_playButton)
        _playButton->OnClicked.Unsubscribe(this, &LevelStartScreen::LaunchGame);
}

void LevelStartScreen::Initialize() {
    if (_playButton)
        _playButton->OnClicked.Subscribe(this, &LevelStartScreen::LaunchGame);
}

void LevelStartScreen::LaunchGame() {
    CloseScreen();
    if (!_gameStateBehavior)
        return;
    _gameStateBehavior->SwitchState<Core::Game::PlayGameState>();
    _gameStateBehavior->InvokeCurrentState();
}

void LevelStartScreen::CloseScreen() {
    ClosingScreen.Invoke();
    if (_playButton)
        _playButton->OnClicked.Unsubscribe(this, &LevelStartScreen::LaunchGame);
    GetSceneObject()->SetActive(false);
    if (_levelTimer)
        _levelTimer->StartTimer();
}

} // namespace Core::UI::LevelStart
