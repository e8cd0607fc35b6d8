/*
 * Creates and configures the banner through the network, then records that this was done.
 */
#include "game/advertising/SdkBanner.h"

#include "engine/platform/AdNetwork.h"
#include "game/advertising/AdUnits.h"
#include "game/patterns/SingletonLifetime.h"

namespace Src::Advertising::Adapters::Sdk {

namespace {
constexpr float kBannerWidth = 320.0f;
}

void SdkBanner::Load() {
    zv::AdNetwork& network = zv::AdNetwork::Get();
    network.CreateBanner(kBannerAdUnitId, zv::BannerPosition::TopCenter);
    network.SetBannerWidth(kBannerAdUnitId, kBannerWidth);
    network.StartBannerAutoRefresh(kBannerAdUnitId);
    network.SetBannerBackgroundColor(kBannerAdUnitId, zv::Color(0, 0, 0, 0));
    // Means that the setup calls were made, not that the network has delivered a banner.
    _isLoaded = true;
    // The flag is static and would otherwise stay true for the rest of the process.
    Ironleaf::DesignPatterns::Singletons::SingletonLifetime::ResetWithEngine([] { _isLoaded = false; });
}

}  // namespace Src::Advertising::Adapters::Sdk
