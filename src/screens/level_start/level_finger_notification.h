// The start screen's drag hint: a hand moving between two anchors until Play is launched.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/sequence.h"

namespace Core::UI::LevelStart {

class LevelFingerNotification final : public Engine::Behaviour {
public:
    void Construct(Core::Game::GameStateBehavior* gameStateBehavior);

    /// Starts the looping move and hides the hint on Play.
    void Awake() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void Hide();
    Core::Game::PlayGameState* PlayState() const;

    Engine::Ref<Engine::Transform> _finger;
    Engine::Ref<Engine::Transform> _startAnchor;
    Engine::Ref<Engine::Transform> _endAnchor;
    /// Seconds of one way.
    float _animationMovingDuration = 0.8f;
    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Tween::Sequence _moving;
};

} // namespace Core::UI::LevelStart
