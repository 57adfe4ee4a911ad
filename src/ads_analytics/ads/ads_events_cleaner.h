// Drops what the previous scene's objects left subscribed on the ad manager.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace SDK::Ads {

/// One in every game scene. It wakes before the scene's other components, so only the handlers of objects that
/// are gone with the old scene are dropped, never those the new scene adds as it wakes.
class AdsEventsCleaner final : public Engine::Behaviour {
public:
    void Awake() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK::Ads
