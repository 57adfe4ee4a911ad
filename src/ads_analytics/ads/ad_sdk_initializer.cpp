// The ad SDK's start-up placeholder.
#include "ads_analytics/ads/ad_sdk_initializer.h"

namespace SDK::Ads {

const Reflect::Registrar AdSdkInitializer::_registration =
    Reflect::Class<AdSdkInitializer>("SDK::Ads::AdSdkInitializer").Base<Engine::Behaviour>();

} // namespace SDK::Ads
