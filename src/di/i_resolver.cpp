// Registration of the resolver interface.
#include "di/i_resolver.h"

namespace Corvane::DIFramework {

const Reflect::Registrar IResolver::_registration = Reflect::Class<IResolver>("Corvane::DIFramework::IResolver");

} // namespace Corvane::DIFramework
