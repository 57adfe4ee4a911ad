// The bootstrap marker.
#include "startup/require_bootstrap.h"

namespace Corvane::Bootstrap {

// Registers the marker component and exposes its scene index, 0 by default, as a reflected field.
const Reflect::Registrar RequireBootstrap::_registration =
    Reflect::Class<RequireBootstrap>("Corvane::Bootstrap::RequireBootstrap")
        .Base<Engine::Behaviour>()
        .Field("_bootstrapSceneIndex", &RequireBootstrap::_bootstrapSceneIndex);

} // namespace Corvane::Bootstrap
