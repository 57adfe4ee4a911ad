// On the creature's model pivot: hands the pivot to the motion controller on the root.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "player/motion/player_motion_controller.h"

namespace Core::Player::Motion {

class PlayerMotionApplier final : public Engine::Behaviour {
public:
    void Construct(PlayerMotionController* playerMotionController);
    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<PlayerMotionController> _playerMotionController;
};

} // namespace Core::Player::Motion
