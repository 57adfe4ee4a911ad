// The drag hint.
#include "screens/level_start/level_finger_notification.h"

#include "platform/engine/core/scene_object.h"
#include "platform/tween/tweens.h"

namespace Core::UI::LevelStart {

// Moves a finger back and forth between two anchors as a hint and takes it away once the play
// state launches. Awake builds the endless move and subscribes Hide; Hide and OnDestroy both stop
// the move. Construct has to run before Awake, because PlayState finds nothing to subscribe to
// without the injected behaviour.
const Reflect::Registrar LevelFingerNotification::_registration =
    Reflect::Class<LevelFingerNotification>("Core::UI::LevelStart::LevelFingerNotification")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelFingerNotification::Construct)
        .Field("_finger", &LevelFingerNotification::_finger)
        .Field("_startAnchor", &LevelFingerNotification::_startAnchor)
        .Field("_endAnchor", &LevelFingerNotification::_endAnchor)
        .Field("_animationMovingDuration", &LevelFingerNotification::_animationMovingDuration);

void LevelFingerNotification::Construct(Core::Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void LevelFingerNotification::Awake() {
    if (_finger && _startAnchor && _endAnchor) {
        const Engine::Vector3 start = _startAnchor->LocalPosition();
        const Engine::Vector3 end = _endAnchor->LocalPosition();
        // The finger starts at the end anchor and a loop goes end, start, end, so a restart begins
        // where the last loop stopped and no jump shows. At the default 0.8 seconds a way, one
        // loop takes 1.6 seconds.
        _finger->SetLocalPosition(end);
        _moving = Tween::Tweens::NewSequence();
        _moving.Append(Tween::Tweens::LocalMove(_finger.Get(), start, _animationMovingDuration))
            .Append(Tween::Tweens::LocalMove(_finger.Get(), end, _animationMovingDuration))
            .SetLoops(-1, Tween::LoopType::Restart);
    }
    if (Core::Game::PlayGameState* play = PlayState())
        play->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelFingerNotification::Hide));
}

void LevelFingerNotification::OnDestroy() {
    _moving.Kill();
    if (Core::Game::PlayGameState* play = PlayState())
        play->UnSubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelFingerNotification::Hide));
}

void LevelFingerNotification::Hide() {
    _moving.Kill();
    GetSceneObject()->SetActive(false);
}

Core::Game::PlayGameState* LevelFingerNotification::PlayState() const {
    // Starts as null, so a missing behaviour yields null, which callers check for.
    Core::Game::PlayGameState* play = nullptr;
    if (_gameStateBehavior)
        _gameStateBehavior->TryFindState(play);
    return play;
}

} // namespace Core::UI::LevelStart
