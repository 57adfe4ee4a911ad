// Marks the creature's animated model; the lose screen and the tutorials find the model and its animator by it.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Animation {

class TRexAnimator final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Animation
