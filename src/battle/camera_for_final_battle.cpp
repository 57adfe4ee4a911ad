// The arena camera's marker.
#include "battle/camera_for_final_battle.h"

namespace Core::Battle {

const Reflect::Registrar CameraForFinalBattle::_registration =
    Reflect::Class<CameraForFinalBattle>("Core::Battle::CameraForFinalBattle").Base<Engine::Behaviour>();

} // namespace Core::Battle
