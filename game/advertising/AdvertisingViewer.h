#pragma once

#include "engine/core/HandlerList.h"
#include "game/advertising/IAdsAdapter.h"
#include "game/patterns/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Src::Advertising {

// The one entry point for full-screen advertisements: interstitials between plays, rationed by
// request counters, and rewarded advertisements watched by choice. Each request goes to the first
// adapter that is ready for its kind. Main thread only.
class AdvertisingViewer final : public Ironleaf::DesignPatterns::Singletons::Singleton<AdvertisingViewer> {
public:
    // Raised just before an advertisement is shown.
    zv::HandlerList<> AdsOpened;
    // Raised from the callbacks of a shown advertisement (an interstitial's runs when it is
    // displayed; a rewarded one's at the reward and at the close).
    zv::HandlerList<> AdsClosed;

    // The editor adapter inside the development environment (--dev), else the network adapter.
    void Init();
    // Starts these adapters instead; each one's Init runs a frame later on the routine host.
    void Init(std::vector<std::unique_ptr<IAdsAdapter>> adapters);

    void ShowInterstitial(AdsCallback completeCallback = {}, const std::string& placement = {});
    // The success callback runs exactly when the advertisement earned its reward. With no
    // advertisement ready only the fail callback runs.
    void ShowRewarded(AdsCallback successCallback, AdsCallback failCallback = {},
                      const std::string& placement = {});
    bool TryGetReadyAdapter(AdsType adsType, IAdsAdapter*& adapter) const;

    // At every lost play of a mini-game; shows on every 5th request.
    void DeathInterstitial(AdsCallback completeCallback = {}, const std::string& placement = {});
    // After every scene change to the main menu; shows on every 3rd request.
    void ExitInterstitial(AdsCallback completeCallback = {}, const std::string& placement = {});
    // After every other scene change; shows on every 3rd request.
    void RepeatInterstitial(AdsCallback completeCallback = {}, const std::string& placement = {});

private:
    friend class Ironleaf::DesignPatterns::Singletons::Singleton<AdvertisingViewer>;
    AdvertisingViewer() = default;

    // The ready adapter (logged), or nullptr after logging and calling `notFound`.
    IAdsAdapter* ReadyAdapterFor(AdsType adsType, const char* operation, const AdsCallback& notFound) const;
    void Rationed(int& counter, int every, AdsCallback completeCallback, const std::string& placement);

    std::vector<std::unique_ptr<IAdsAdapter>> _adsAdapters;
    int deathCount = 0;
    int exitCount = 0;
    int repeatCount = 0;
};

}  // namespace Src::Advertising
