#pragma once

#include "game/advertising/IAdsAdapter.h"

namespace Src::Advertising::Adapters {

// The development environment's adapter: always ready, succeeds at once, shows nothing.
class EditorAdsAdapter final : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType) override { return true; }
    void Init(AdsCallback callback) override {
        if (callback) callback();
    }
    void ShowRewarded(AdsCallback successCallback, AdsCallback, const std::string&) override {
        if (successCallback) successCallback();
    }
    void ShowInterstitial(AdsCallback callback, const std::string&) override {
        if (callback) callback();
    }
};

}  // namespace Src::Advertising::Adapters
