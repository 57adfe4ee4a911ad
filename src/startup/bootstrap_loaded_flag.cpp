// The bootstrap's mark.
#include "startup/bootstrap_loaded_flag.h"

namespace Corvane::Bootstrap {

// Registers the flag with a parameterless constructor; the class has no data, so its presence is
// the information.
const Reflect::Registrar BootstrapLoadedFlag::_registration =
    Reflect::Class<BootstrapLoadedFlag>("Corvane::Bootstrap::BootstrapLoadedFlag")
        .Base<Reflect::Object>()
        .Constructor<>();

} // namespace Corvane::Bootstrap
