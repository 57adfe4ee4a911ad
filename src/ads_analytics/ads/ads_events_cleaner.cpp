// The ad manager's events cleaned on every game scene load.
#include "ads_analytics/ads/ads_events_cleaner.h"

#include "ads_analytics/ads/ad_service.h"
#include "platform/engine/core/scene_manager.h"

namespace SDK::Ads {

const Reflect::Registrar AdsEventsCleaner::_registration =
    Reflect::Class<AdsEventsCleaner>("SDK::Ads::AdsEventsCleaner").Base<Engine::Behaviour>().ExecutionOrder(-1500);

void AdsEventsCleaner::Awake() {
    if (auto* service = Engine::SceneManager::FindObjectOfType<AdService>())
        service->CleanAdsEvents();
}

} // namespace SDK::Ads
