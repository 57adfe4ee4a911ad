// Registration of IStartable.
#include "di/lifecycle/i_startable.h"

namespace Corvane::DIFramework::Lifecycle {

// Static initialisation makes IStartable known to reflection under its full name.
const Reflect::Registrar IStartable::_registration =
    Reflect::Class<IStartable>("Corvane::DIFramework::Lifecycle::IStartable");

} // namespace Corvane::DIFramework::Lifecycle
