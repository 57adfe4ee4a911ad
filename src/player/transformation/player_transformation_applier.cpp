// The model's connection to the evolution.
#include "player/transformation/player_transformation_applier.h"

namespace Core::Player::Transformation {

// Hands a model's transformation delegator to the player's evolution once the model starts.
// Construct only stores the two references, so it has to run before Start; without an evolution,
// Start does nothing.
const Reflect::Registrar PlayerTransformationApplier::_registration =
    Reflect::Class<PlayerTransformationApplier>("Core::Player::Transformation::PlayerTransformationApplier")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerTransformationApplier::Construct);

void PlayerTransformationApplier::Construct(Evolution::PlayerEvolution* playerEvolution,
                                            PlayerTransformationDelegator* playerTransformationDelegator) {
    _playerEvolution = playerEvolution;
    _playerTransformationDelegator = playerTransformationDelegator;
}

void PlayerTransformationApplier::Start() {
    Evolution::PlayerEvolution* evolution = _playerEvolution.Get();
    if (!evolution)
        return;
    // The switch comes first so that ApplyTransformations runs with this model's delegator already
    // in place.
    evolution->SwitchDelegator(_playerTransformationDelegator.Get());
    evolution->ApplyTransformations();
}

} // namespace Core::Player::Transformation
