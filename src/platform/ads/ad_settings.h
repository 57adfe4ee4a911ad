// The ad settings asset: the mediation SDK key and the ad unit identifiers, authored as data.
#pragma once

#include <string>

#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace AdsSdk {

class AdSettings : public Engine::DataAsset {
public:
    AdSettings() = default;

    std::string SDKKey;
    std::string RewardedID;
    std::string InterstitialID;
    std::string BannerID;

private:
    static const Reflect::Registrar _registration;
};

} // namespace AdsSdk
