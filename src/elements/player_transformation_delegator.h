// The entry to the transformation controllers of the creature's current model.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Transformation {

/// Sits on the model; a new model (a skin) brings its own delegator.
class PlayerTransformationDelegator final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Transformation
