// Hides a start-screen object on the tutorial levels.
#pragma once

#include "game_flow/levels/level_determinant.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/core/behaviour.h"

namespace Core::UI {

// Decides once, in Start, whether its object stays active, from the two level sources given to
// Construct. Construct therefore has to run before Start, as a later call does not repeat the
// check.
class DisableOnTutorialLevel final : public Engine::Behaviour {
public:
    void Construct(LevelSystem::Definition::Receiver::LevelsAggregator* levelsSequence,
                   LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant);
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<LevelSystem::Definition::Receiver::LevelsAggregator> _levelsSequence;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
};

} // namespace Core::UI
