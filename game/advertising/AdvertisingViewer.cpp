/*
 * Routes each full-screen request to an adapter and wraps the caller's callbacks so that listeners
 * hear of the opening and closing. Init fills the adapter list once and starts each adapter from a
 * routine. A show then looks up a ready adapter, chains AdsClosed behind the caller's callback,
 * raises AdsOpened and hands over to the adapter. The death, exit and repeat requests pass through
 * Rationed first, each with its own counter.
 */
#include "game/advertising/AdvertisingViewer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/advertising/EditorAdsAdapter.h"
#include "game/advertising/RequestCounter.h"
#include "game/advertising/SdkAdsAdapter.h"
#include "game/patterns/RoutineContainer.h"

#include <fmt/format.h>

namespace Src::Advertising {
namespace {

// IAdsAdapter has virtual methods, so typeid on the reference gives the concrete class, and the
// log names the real adapter.
std::string ClassName(const IAdsAdapter& adapter) {
    return zv::ShortTypeName(typeid(adapter));
}

// `first` (when set), then `then`: one callback standing for a multicast list.
AdsCallback Chain(AdsCallback first, AdsCallback then) {
    // `first` may be empty and is tested at the call; `then` is called untested, so it must be
    // set.
    return [first = std::move(first), then = std::move(then)] {
        if (first) first();
        then();
    };
}

// Holds a plain pointer across the wait, so the adapter must still be owned by the viewer's list
// when the routine resumes.
zv::Routine InitAdapter(IAdsAdapter* adapter) {
    co_await zv::NextFrame{};
    const std::string name = ClassName(*adapter);
    try {
        // The name is captured by value because an adapter may keep this callback and run it long
        // after the routine has ended.
        adapter->Init([name] { zv::Log::Warning("[AdvertisingViewer::InitAdapter] Init success: " + name); });
    } catch (const std::exception& e) {
        // Only what Init throws before it returns is caught here; a callback run later is outside
        // this try block.
        zv::Log::Error(std::string("[AdvertisingViewer::InitAdapter] Init error: ") + e.what());
    }
}

}  // namespace

void AdvertisingViewer::Init() {
    std::vector<std::unique_ptr<IAdsAdapter>> adapters;
    if (zv::Application::isDevelopment()) {
        adapters.push_back(std::make_unique<Adapters::EditorAdsAdapter>());
    } else {
        adapters.push_back(std::make_unique<Adapters::SdkAdsAdapter>());
    }
    Init(std::move(adapters));
}

void AdvertisingViewer::Init(std::vector<std::unique_ptr<IAdsAdapter>> adapters) {
    if (!_adsAdapters.empty()) {
        zv::Log::Warning("[AdvertisingViewer::Init] The adapters are already started");
        return;
    }
    auto* host = Ironleaf::DesignPatterns::Routines::RoutineContainer::Instance();
    for (auto& adapter : adapters) {
        // The pointer is taken before the move, which leaves `adapter` empty.
        IAdsAdapter* started = adapter.get();
        _adsAdapters.push_back(std::move(adapter));
        if (host == nullptr) {
            zv::Log::Error("[AdvertisingViewer::Init] No routine host: " + ClassName(*started) +
                           " is not started");
            continue;
        }
        host->StartRoutine(InitAdapter(started));
    }
}

bool AdvertisingViewer::TryGetReadyAdapter(AdsType adsType, IAdsAdapter*& adapter) const {
    // List order is priority: an earlier adapter that is ready hides the later ones.
    for (const auto& candidate : _adsAdapters) {
        if (candidate->IsSupportAndReady(adsType)) {
            adapter = candidate.get();
            return true;
        }
    }
    adapter = nullptr;
    return false;
}

IAdsAdapter* AdvertisingViewer::ReadyAdapterFor(AdsType adsType, const char* operation,
                                                const AdsCallback& notFound) const {
    IAdsAdapter* adapter = nullptr;
    if (TryGetReadyAdapter(adsType, adapter)) {
        zv::Log::Info(
            fmt::format("[AdvertisingViewer::{}] Ready adapter: {}", operation, ClassName(*adapter)));
        return adapter;
    }
    zv::Log::Info(fmt::format("[AdvertisingViewer::{}] Ready adapter not found", operation));
    if (notFound) notFound();
    return nullptr;
}

// When no adapter is ready, completeCallback still runs, inside ReadyAdapterFor, and neither event
// is raised.
void AdvertisingViewer::ShowInterstitial(AdsCallback completeCallback, const std::string& placement) {
    IAdsAdapter* adapter = ReadyAdapterFor(AdsType::Interstitial, "ShowInterstitial", completeCallback);
    if (adapter == nullptr) return;
    // The callback may be moved only now, since the lookup above needed it intact. The lambda
    // captures `this`, so the viewer must outlive the callback kept by the adapter.
    AdsCallback callback = Chain(std::move(completeCallback), [this] { AdsClosed.Raise(); });
    // Must come before the adapter call: an adapter may run its callback at once, as the editor
    // one does, and AdsClosed would then precede AdsOpened.
    AdsOpened.Raise();
    adapter->ShowInterstitial(std::move(callback), placement);
}

void AdvertisingViewer::ShowRewarded(AdsCallback successCallback, AdsCallback failCallback,
                                     const std::string& placement) {
    IAdsAdapter* adapter = ReadyAdapterFor(AdsType::Rewarded, "ShowRewarded", failCallback);
    if (adapter == nullptr) return;
    AdsCallback success = Chain(std::move(successCallback), [this] { AdsClosed.Raise(); });
    AdsCallback fail = Chain(std::move(failCallback), [this] { AdsClosed.Raise(); });
    AdsOpened.Raise();
    adapter->ShowRewarded(std::move(success), std::move(fail), placement);
}

void AdvertisingViewer::Rationed(int& counter, int every, AdsCallback completeCallback,
                                 const std::string& placement) {
    // A request that is not due drops completeCallback without running it, so callers can't rely
    // on it to continue their flow. A due request has already reset the counter, even if no
    // adapter then turns out to be ready.
    if (CountRequest(counter, every)) ShowInterstitial(std::move(completeCallback), placement);
}

void AdvertisingViewer::DeathInterstitial(AdsCallback completeCallback, const std::string& placement) {
    Rationed(deathCount, kDeathInterstitialEvery, std::move(completeCallback), placement);
}

void AdvertisingViewer::ExitInterstitial(AdsCallback completeCallback, const std::string& placement) {
    Rationed(exitCount, kExitInterstitialEvery, std::move(completeCallback), placement);
}

void AdvertisingViewer::RepeatInterstitial(AdsCallback completeCallback, const std::string& placement) {
    Rationed(repeatCount, kRepeatInterstitialEvery, std::move(completeCallback), placement);
}

}  // namespace Src::Advertising
