#pragma once

#include "game/advertising/IAdsAdapter.h"

namespace Src::Advertising::Adapters {

// Drives the engine's ad network through SdkInterstitial, SdkRewarded and SdkBanner.
class SdkAdsAdapter final : public IAdsAdapter {
public:
    // False until the network is initialised; then whether the kind's unit has an ad ready.
    bool IsSupportAndReady(AdsType adsType) override;
    // Initialises the network; when it is done, loads every unit, then calls back.
    void Init(AdsCallback callback) override;
    // The fail callback becomes the close callback of the advertisement.
    void ShowRewarded(AdsCallback successCallback, AdsCallback failCallback,
                      const std::string& placement) override;
    // The placement is not passed on.
    void ShowInterstitial(AdsCallback callback, const std::string& placement) override;
};

}  // namespace Src::Advertising::Adapters
