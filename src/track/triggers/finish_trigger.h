// The volume at the end of the track that starts the boss battle.
#pragma once

#include <vector>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

class FinishTrigger final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);

    /// Selects Finish and launches it, and puts away the objects that are not to be seen once passed.
    void Pull();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    /// The arch over the road: it stands between the arena camera and the battle, so it goes once passed.
    std::vector<Engine::Ref<Engine::SceneObject>> _hiddenWhenPassed;
};

} // namespace Core::TrackObjects
