// Registration of the run-speed interface.
#include "elements/i_run_speed.h"

namespace Core::Player::Transformation {

const Reflect::Registrar IRunSpeed::_registration =
    Reflect::Class<IRunSpeed>("Core::Player::Transformation::IRunSpeed");

} // namespace Core::Player::Transformation
