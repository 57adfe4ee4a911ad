// The developer button that opens the ad SDK's mediation debugger.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace SDK::Ads {

class AdDebug final : public Engine::Behaviour {
public:
    /// Bound to a developer button in the scene.
    void ShowDebugger();

private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK::Ads
