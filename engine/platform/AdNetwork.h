#pragma once

#include "engine/core/Color.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Random.h"
#include "engine/platform/AdNetworkSettings.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

enum class AdFormat { Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

// Notifications name the ad unit; failures add the reason.
using AdUnitNotification = HandlerList<const std::string&>;
using AdFailureNotification = HandlerList<const std::string&, const std::string&>;

struct InterstitialNotifications {
    AdFailureNotification loadFailed;
    AdUnitNotification displayed;
    AdUnitNotification clicked;
    AdUnitNotification hidden;
    AdFailureNotification displayFailed;
};

struct RewardedNotifications {
    AdFailureNotification loadFailed;
    AdUnitNotification clicked;
    AdUnitNotification hidden;
    AdFailureNotification displayFailed;
    AdUnitNotification rewardReceived;
};

// The advertisement on screen, as its overlay shows it.
struct AdShow {
    AdFormat format;
    std::string adUnitId;
    std::string placement;
    double remainingSeconds;  // of the countdown; 0 once it has run out
    bool canClose;            // rewarded ads can be closed early, forfeiting the reward
    bool rewardEarned;
};

struct Banner {
    BannerPosition position;
    float width = 0.0f;  // pixels of the reference resolution; 0 is the full width
    bool autoRefresh = false;
    Color background = Color::White();
};

// The in-house ad network of the running engine: initialisation, per-unit loading with latency and
// fill failures, readiness, showing full-screen interstitial and rewarded ads with a countdown,
// and banners. Units are any identifiers the game uses. Every notification is delivered on the main
// thread during a frame (after routines and task continuations), never from inside the call that
// caused it, so a handler may load or show again without re-entering the network.
class AdNetwork : public EngineSystem {
public:
    static AdNetwork& Get();

    // Settings from the environment (AdNetworkSettings::FromEnvironment); draws are seeded from
    // the engine's seed, apart from the game's random source.
    AdNetwork();
    void SetSettings(const AdNetworkSettings& settings);
    const AdNetworkSettings& Settings() const { return settings_; }

    // Starts the network; initializationFinished follows after initializeSeconds (again for a call
    // made once it is initialised).
    void Initialize();
    bool IsInitialized() const { return init_ == InitState::Done; }
    HandlerList<> initializationFinished;

    // Ignored while the unit is loading, ready or on screen; loadFailed when not initialised or
    // not filled.
    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const;
    // Shows the unit's loaded ad; displayFailed when none is ready, another ad is on screen, or
    // the display fails.
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {});
    InterstitialNotifications interstitial;
    RewardedNotifications rewarded;

    // The overlay's controls. Close answers false while the ad cannot be closed yet.
    const AdShow* CurrentShow() const { return show_ ? &*show_ : nullptr; }
    bool Close();
    bool Click();

    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerWidth(const std::string& adUnitId, float width);
    void StartBannerAutoRefresh(const std::string& adUnitId);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    const Banner* FindBanner(const std::string& adUnitId) const;

    void OnAnimate() override;

private:
    enum class InitState { None, Pending, Done };
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
        double loadedAt = 0.0;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    void Post(std::function<void()> notification) { pending_.push_back(std::move(notification)); }
    void PostLoadFailed(AdFormat format, const std::string& adUnitId, std::string reason);
    void PostDisplayFailed(AdFormat format, const std::string& adUnitId, std::string reason);
    void PostClicked(AdFormat format, const std::string& adUnitId);
    void PostHidden(AdFormat format, const std::string& adUnitId);
    void FinishLoads();
    void AdvanceShow(double deltaSeconds);
    Banner* MutableBanner(const std::string& adUnitId, const char* operation);

    AdNetworkSettings settings_;
    Random random_;
    double now_ = 0.0;  // real seconds since the network was made
    InitState init_ = InitState::None;
    double initializedAt_ = 0.0;
    std::map<UnitKey, Unit> units_;
    std::optional<AdShow> show_;
    bool countdownOver_ = false;
    double sinceCountdownEnd_ = 0.0;
    std::map<std::string, Banner> banners_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace zv
