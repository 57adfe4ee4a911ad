// The mediation debugger button.
#include "ads_analytics/ads/ad_debug.h"

#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/debug.h"

namespace SDK::Ads {

// Registers AdDebug with reflection, including ShowDebugger by name so a scene button can be bound
// to it; pressing it asks the mediation SDK for its debugger, then logs the SDK's debugger text.
const Reflect::Registrar AdDebug::_registration = Reflect::Class<AdDebug>("SDK::Ads::AdDebug")
                                                      .Base<Engine::Behaviour>()
                                                      .Method("ShowDebugger", &AdDebug::ShowDebugger);

void AdDebug::ShowDebugger() {
    AdsSdk::AdMediation::ShowMediationDebugger();
    Engine::Debug::Log(AdsSdk::AdMediation::MediationDebuggerText());
}

} // namespace SDK::Ads
