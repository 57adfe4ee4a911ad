// Registration of ILateUpdatable.
#include "di/lifecycle/i_late_updatable.h"

namespace Corvane::DIFramework::Lifecycle {

// Static initialisation enters ILateUpdatable into reflection under its namespace-qualified name.
const Reflect::Registrar ILateUpdatable::_registration =
    Reflect::Class<ILateUpdatable>("Corvane::DIFramework::Lifecycle::ILateUpdatable");

} // namespace Corvane::DIFramework::Lifecycle
