#pragma once

#include "game/advertising/IAdsAdapter.h"

namespace Src::Advertising::Adapters {

// The development environment's adapter: always ready, succeeds at once, shows nothing.
class EditorAdsAdapter final : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType adsType) override;
    void Init(AdsCallback callback) override;
    void ShowRewarded(AdsCallback successCallback, AdsCallback failCallback,
                      const std::string& placement) override;
    void ShowInterstitial(AdsCallback callback, const std::string& placement) override;
};

}  // namespace Src::Advertising::Adapters
