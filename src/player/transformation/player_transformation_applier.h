// Connects the creature's model to the evolution when the model starts.
#pragma once

#include "elements/player_transformation_delegator.h"
#include "platform/engine/core/behaviour.h"
#include "player/evolution/player_evolution.h"

namespace Core::Player::Transformation {

class PlayerTransformationApplier final : public Engine::Behaviour {
public:
    void Construct(Evolution::PlayerEvolution* playerEvolution,
                   PlayerTransformationDelegator* playerTransformationDelegator);

    /// Makes this model's delegator the evolution's, then restarts the evolution on it.
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Evolution::PlayerEvolution> _playerEvolution;
    Engine::Ref<PlayerTransformationDelegator> _playerTransformationDelegator;
};

} // namespace Core::Player::Transformation
