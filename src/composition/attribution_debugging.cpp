// The attribution SDK's debug switch.
#include "composition/attribution_debugging.h"

#include "platform/attribution/attribution_component.h"

namespace SDK {

// On waking, passes the compile-time debug flag to the attribution component on the same object,
// and does nothing where there is none.
const Reflect::Registrar AttributionDebugging::_registration =
    Reflect::Class<AttributionDebugging>("SDK::AttributionDebugging").Base<Engine::Behaviour>();

void AttributionDebugging::Awake() {
    if (auto* attribution = GetComponent<AttributionSdk::AttributionComponent>())
        attribution->SetDebugLogging(IsDebuggingEnabled);
}

} // namespace SDK
