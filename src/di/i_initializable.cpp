// Registration of the initializable interface.
#include "di/i_initializable.h"

namespace Corvane::DIFramework {

const Reflect::Registrar IInitializable::_registration =
    Reflect::Class<IInitializable>("Corvane::DIFramework::IInitializable");

} // namespace Corvane::DIFramework
