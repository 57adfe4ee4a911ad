// Registration of IDestroyable.
#include "di/lifecycle/i_destroyable.h"

namespace Corvane::DIFramework::Lifecycle {

// Runs during static initialisation, making IDestroyable known to reflection by its full name.
const Reflect::Registrar IDestroyable::_registration =
    Reflect::Class<IDestroyable>("Corvane::DIFramework::Lifecycle::IDestroyable");

} // namespace Corvane::DIFramework::Lifecycle
