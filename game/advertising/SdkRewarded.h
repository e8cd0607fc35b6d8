#pragma once

#include "game/advertising/IAdsAdapter.h"

#include <string>

namespace Src::Advertising::Adapters::Sdk {

// The rewarded unit on the ad network. The success callback runs at the reward and the close
// callback at the close, so a close callback also runs after a rewarded view.
class SdkRewarded {
public:
    // Subscribes to the unit's notifications, then loads.
    static void Load();
    static void LoadAd();
    static bool IsLoaded();
    // With no advertisement ready the close callback runs at once; the show is asked for in any case.
    static void Show(AdsCallback successCallback, AdsCallback onClose, const std::string& placement);

private:
    static void OnLoadFailed(const std::string& adUnitId, const std::string& reason);
    static void OnClicked(const std::string& adUnitId);
    static void OnHidden(const std::string& adUnitId);
    static void OnDisplayFailed(const std::string& adUnitId, const std::string& reason);
    static void OnRewardReceived(const std::string& adUnitId);

    static inline AdsCallback _successCallback;
    static inline AdsCallback _onClose;
};

}  // namespace Src::Advertising::Adapters::Sdk
