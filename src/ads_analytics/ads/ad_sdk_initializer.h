// Marks where the ad SDK starts in the bootstrap scene; the ad manager does the work.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace SDK::Ads {

class AdSdkInitializer final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK::Ads
