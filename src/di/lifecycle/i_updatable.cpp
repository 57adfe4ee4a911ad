// Registration of IUpdatable.
#include "di/lifecycle/i_updatable.h"

namespace Corvane::DIFramework::Lifecycle {

// Enters IUpdatable into reflection at static initialisation, with no base listed.
const Reflect::Registrar IUpdatable::_registration =
    Reflect::Class<IUpdatable>("Corvane::DIFramework::Lifecycle::IUpdatable");

} // namespace Corvane::DIFramework::Lifecycle
