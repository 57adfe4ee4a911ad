// Registration of the ad settings asset.
#include "platform/ads/ad_settings.h"

namespace AdsSdk {

// Binds the asset's public strings to reflection under names equal to the members'. The quoted
// names are separate literals, so renaming a member does not change the name by which reflection
// knows its field.
const Reflect::Registrar AdSettings::_registration = Reflect::Class<AdSettings>("AdsSdk::AdSettings")
                                                         .Base<Engine::DataAsset>()
                                                         .Field("SDKKey", &AdSettings::SDKKey)
                                                         .Field("RewardedID", &AdSettings::RewardedID)
                                                         .Field("InterstitialID", &AdSettings::InterstitialID)
                                                         .Field("BannerID", &AdSettings::BannerID);

} // namespace AdsSdk
