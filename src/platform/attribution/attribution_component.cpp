// Registration of the attribution component.
#include "platform/attribution/attribution_component.h"

namespace AttributionSdk {

// Registers the component with reflection, exposing its private debug logging flag so that data
// can override the in-class default.
const Reflect::Registrar AttributionComponent::_registration =
    Reflect::Class<AttributionComponent>("AttributionSdk::AttributionComponent")
        .Base<Engine::Component>()
        .Field("_debugLogging", &AttributionComponent::_debugLogging);

} // namespace AttributionSdk
