// The pivot hand-over.
#include "player/motion/player_motion_applier.h"

namespace Core::Player::Motion {

// Passes this object's transform to the motion controller on waking. Construct has to supply the
// controller before Awake runs, since the hand-over is tried once and skipped when the reference
// is empty.
const Reflect::Registrar PlayerMotionApplier::_registration =
    Reflect::Class<PlayerMotionApplier>("Core::Player::Motion::PlayerMotionApplier")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerMotionApplier::Construct);

void PlayerMotionApplier::Construct(PlayerMotionController* playerMotionController) {
    _playerMotionController = playerMotionController;
}

void PlayerMotionApplier::Awake() {
    if (_playerMotionController)
        _playerMotionController->SetPlayerPivot(GetTransform());
}

} // namespace Core::Player::Motion
