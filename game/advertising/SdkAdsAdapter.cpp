/*
 * Connects the adapter interface to the three ad units, which hold the loading and callback state
 * themselves. Init makes the overlay, then starts the network; the units load only when the
 * network reports that it has finished. Until then every readiness query answers false.
 */
#include "game/advertising/SdkAdsAdapter.h"

#include "engine/platform/AdNetwork.h"
#include "game/advertising/HouseAdOverlay.h"
#include "game/advertising/SdkBanner.h"
#include "game/advertising/SdkInterstitial.h"
#include "game/advertising/SdkRewarded.h"

namespace Src::Advertising::Adapters {

using Sdk::SdkBanner;
using Sdk::SdkInterstitial;
using Sdk::SdkRewarded;

bool SdkAdsAdapter::IsSupportAndReady(AdsType adsType) {
    if (!zv::AdNetwork::Get().IsInitialized()) return false;
    switch (adsType) {
        case AdsType::Rewarded:
            return SdkRewarded::IsLoaded();
        case AdsType::Interstitial:
            return SdkInterstitial::IsLoaded();
        case AdsType::Banner:
            return SdkBanner::IsLoaded();
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

void SdkAdsAdapter::Init(AdsCallback callback) {
    Sdk::HouseAdOverlay::Ensure();
    zv::AdNetwork& network = zv::AdNetwork::Get();
    // Subscribed before Initialize so that a finish reported during that call is not missed. The
    // units load before the callback runs, so its caller can count on their loads having been
    // requested.
    network.initializationFinished.Add([callback = std::move(callback)] {
        SdkInterstitial::Load();
        SdkRewarded::Load();
        SdkBanner::Load();
        if (callback) callback();
    });
    network.Initialize();
}

void SdkAdsAdapter::ShowRewarded(AdsCallback successCallback, AdsCallback failCallback,
                                 const std::string& placement) {
    SdkRewarded::Show(std::move(successCallback), std::move(failCallback), placement);
}

void SdkAdsAdapter::ShowInterstitial(AdsCallback callback, const std::string&) {
    SdkInterstitial::Show(std::move(callback));
}

}  // namespace Src::Advertising::Adapters
