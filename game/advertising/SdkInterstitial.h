#pragma once

#include "game/advertising/IAdsAdapter.h"

#include <string>

namespace Src::Advertising::Adapters::Sdk {

// The interstitial unit on the ad network. Its callback runs when the advertisement is displayed
// (and again on a click), not when it closes; the next one loads once it is hidden or failed.
class SdkInterstitial {
public:
    // Subscribes to the unit's notifications, then loads.
    static void Load();
    static void LoadAd();
    static bool IsLoaded();
    // With no interstitial ready the callback runs at once; the show is asked for in any case.
    static void Show(AdsCallback onSuccess);

private:
    static void OnLoadFailed(const std::string& adUnitId, const std::string& reason);
    static void OnDisplayed(const std::string& adUnitId);
    static void OnClicked(const std::string& adUnitId);
    static void OnHidden(const std::string& adUnitId);
    static void OnDisplayFailed(const std::string& adUnitId, const std::string& reason);

    static inline AdsCallback _onSuccess;
};

}  // namespace Src::Advertising::Adapters::Sdk
