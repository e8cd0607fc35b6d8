#pragma once

#include "game/advertising/AdsType.h"

#include <functional>
#include <string>

namespace Src::Advertising {

// A callback without arguments; it may be empty.
using AdsCallback = std::function<void()>;

// One way of showing advertisements (an ad network, or nothing at all in development).
class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;

    // The adapter can show this kind of advertisement now.
    virtual bool IsSupportAndReady(AdsType adsType) = 0;
    // Starts the adapter; `callback` runs once it is ready to load advertisements.
    virtual void Init(AdsCallback callback) = 0;
    virtual void ShowRewarded(AdsCallback successCallback, AdsCallback failCallback,
                              const std::string& placement) = 0;
    virtual void ShowInterstitial(AdsCallback callback, const std::string& placement) = 0;
};

}  // namespace Src::Advertising
