/*
 * Simulates an ad network with timers and random draws. OnAnimate advances the clock each frame,
 * finishes initialisation and loads that are due, moves the ad on screen forward and then delivers
 * the queued events. Calls such as LoadAd or Close change state at once but queue their events, so
 * handlers run from OnAnimate and not inside the call. A unit goes from idle to loading, ready and
 * showing and back to idle; loading needs finished initialisation, and one ad shows at a time.
 */
#include "engine/platform/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <random>

namespace zv {
namespace {

// Keeps the network's draws apart from the game's while a seeded run stays repeatable.
constexpr std::uint64_t kSeedSalt = 0xAD5EED0000000001ULL;

std::uint64_t NetworkSeed() {
    const auto& seed = Engine::Current().Config().seed;
    if (seed) return *seed ^ kSeedSalt;
    // Two 32-bit draws fill the upper and lower halves of the seed.
    return (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

// True with probability `rate` (0 never, 1 always).
bool Chance(Random& random, double rate) {
    // The top 53 bits fit a double exactly, so the largest u is just below 1 and a rate of 1
    // passes every time, while a rate of 0 cannot. A rate of 0.25 passes for a quarter of the
    // range.
    const double u = static_cast<double>(random.NextU64() >> 11) * 0x1.0p-53;  // [0, 1)
    return u < rate;
}

const char* Name(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

AdNetwork& AdNetwork::Get() {
    return Engine::Current().System<AdNetwork>();
}

AdNetwork::AdNetwork() : settings_(AdNetworkSettings::FromEnvironment()), random_(NetworkSeed()) {}

void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
    // Deadlines already set keep the old durations; the rates and the auto-close delay are read
    // when used and change at once.
    settings_ = settings.Validated();
}

void AdNetwork::Initialize() {
    // The run already under way will raise the event, so a repeated call adds nothing.
    if (init_ == InitState::Pending) return;
    // Already initialised: the event is raised again so that a late caller is told too.
    if (init_ == InitState::Done) {
        Post([this] { initializationFinished.Raise(); });
        return;
    }
    init_ = InitState::Pending;
    initializedAt_ = now_ + settings_.initializeSeconds;
}

void AdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    if (init_ != InitState::Done) {
        PostLoadFailed(format, adUnitId, "the network is not initialised");
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    // A unit that is loading, ready or showing ignores the request and posts no event.
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    unit.loadedAt = now_ + settings_.loadSeconds;
    Log::Debug("[AdNetwork::LoadAd] Loading {} unit {}", Name(format), adUnitId);
}

bool AdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return init_ == InitState::Done && it != units_.end() && it->second.state == UnitState::Ready;
}

void AdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (show_) {
        PostDisplayFailed(format, adUnitId, "another ad is on screen");
        return;
    }
    if (!IsAdReady(format, adUnitId)) {
        PostDisplayFailed(format, adUnitId, "no ad is loaded");
        return;
    }
    Unit& unit = units_[{format, adUnitId}];
    if (Chance(random_, settings_.displayFailureRate)) {
        // The failed display uses up the loaded ad; the unit must be loaded again.
        unit.state = UnitState::Idle;
        PostDisplayFailed(format, adUnitId, "the ad could not be displayed");
        return;
    }
    unit.state = UnitState::Showing;
    const double countdown = settings_.countdownSeconds;
    show_ = AdShow{format, adUnitId, placement, countdown, format == AdFormat::Rewarded, false};
    countdownOver_ = false;
    sinceCountdownEnd_ = 0.0;
    Log::Info("[AdNetwork::ShowAd] Showing the {} ad of unit {}", Name(format), adUnitId);
    if (format == AdFormat::Interstitial) Post([this, adUnitId] { interstitial.displayed.Raise(adUnitId); });
}

bool AdNetwork::Close() {
    if (!show_ || !show_->canClose) return false;
    // Copied because show_ is reset before its format and unit are used.
    const AdShow closed = *show_;
    show_.reset();
    units_[{closed.format, closed.adUnitId}].state = UnitState::Idle;
    Log::Info("[AdNetwork::Close] The {} ad of unit {} was closed", Name(closed.format), closed.adUnitId);
    PostHidden(closed.format, closed.adUnitId);
    return true;
}

bool AdNetwork::Click() {
    if (!show_) return false;
    PostClicked(show_->format, show_->adUnitId);
    return true;
}

void AdNetwork::PostLoadFailed(AdFormat format, const std::string& adUnitId, std::string reason) {
    Log::Debug("[AdNetwork::LoadAd] The {} unit {} failed to load: {}", Name(format), adUnitId, reason);
    // Captures copies, since the notification runs later, when the caller's strings may be gone.
    Post([this, format, adUnitId, reason = std::move(reason)] {
        (format == AdFormat::Rewarded ? rewarded.loadFailed : interstitial.loadFailed)
            .Raise(adUnitId, reason);
    });
}

void AdNetwork::PostDisplayFailed(AdFormat format, const std::string& adUnitId, std::string reason) {
    Log::Info("[AdNetwork::ShowAd] The {} unit {} failed to display: {}", Name(format), adUnitId, reason);
    Post([this, format, adUnitId, reason = std::move(reason)] {
        (format == AdFormat::Rewarded ? rewarded.displayFailed : interstitial.displayFailed)
            .Raise(adUnitId, reason);
    });
}

void AdNetwork::PostClicked(AdFormat format, const std::string& adUnitId) {
    Post([this, format, adUnitId] {
        (format == AdFormat::Rewarded ? rewarded.clicked : interstitial.clicked).Raise(adUnitId);
    });
}

void AdNetwork::PostHidden(AdFormat format, const std::string& adUnitId) {
    Post([this, format, adUnitId] {
        (format == AdFormat::Rewarded ? rewarded.hidden : interstitial.hidden).Raise(adUnitId);
    });
}

void AdNetwork::FinishLoads() {
    for (auto& [key, unit] : units_) {
        if (unit.state != UnitState::Loading || now_ < unit.loadedAt) continue;
        // One draw per finished load. A filled unit is seen through IsAdReady; a miss posts
        // loadFailed and leaves the unit idle for another try.
        if (Chance(random_, settings_.fillRate)) {
            unit.state = UnitState::Ready;
            Log::Debug("[AdNetwork::LoadAd] The {} unit {} is ready", Name(key.first), key.second);
        } else {
            unit.state = UnitState::Idle;
            PostLoadFailed(key.first, key.second, "no fill");
        }
    }
}

void AdNetwork::AdvanceShow(double deltaSeconds) {
    if (!show_) return;
    if (!countdownOver_) {
        // Clamped at zero: with 0.01 s left and a 0.016 s frame the countdown ends at 0, not
        // -0.006.
        show_->remainingSeconds = std::max(0.0, show_->remainingSeconds - deltaSeconds);
        if (show_->remainingSeconds > 0.0) return;
        countdownOver_ = true;
        show_->canClose = true;
        if (show_->format == AdFormat::Rewarded) {
            show_->rewardEarned = true;
            Log::Info("[AdNetwork::AdvanceShow] The rewarded ad of unit {} earned its reward",
                      show_->adUnitId);
            Post([this, unit = show_->adUnitId] { rewarded.rewardReceived.Raise(unit); });
        }
        // The auto-close timer starts counting on the next frame, so even a delay of 0 leaves the
        // ad closable for one frame first.
        return;
    }
    sinceCountdownEnd_ += deltaSeconds;
    // A negative delay turns auto-close off, and the ad stays until Close is called.
    if (settings_.autoCloseSeconds >= 0.0 && sinceCountdownEnd_ >= settings_.autoCloseSeconds) Close();
}

void AdNetwork::OnAnimate() {
    const double delta = Time::unscaledDeltaTime();
    now_ += delta;
    if (init_ == InitState::Pending && now_ >= initializedAt_) {
        init_ = InitState::Done;
        Log::Info("[AdNetwork::Initialize] The ad network is initialised");
        Post([this] { initializationFinished.Raise(); });
    }
    // Runs after the initialisation check and before delivery, so events from a load or a show go
    // out in the same frame.
    FinishLoads();
    AdvanceShow(delta);
    // What handlers post while these run waits for the next frame.
    std::vector<std::function<void()>> due;
    // Swapping empties pending_, so handlers can post without disturbing the loop.
    due.swap(pending_);
    for (auto& notification : due) notification();
}

Banner* AdNetwork::MutableBanner(const std::string& adUnitId, const char* operation) {
    auto it = banners_.find(adUnitId);
    if (it != banners_.end()) return &it->second;
    Log::Warning("[AdNetwork::{}] No banner was created for unit {}", operation, adUnitId);
    return nullptr;
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Creating a unit's banner again replaces it, and its width, colour and refresh flag return to
    // their defaults.
    banners_.insert_or_assign(adUnitId, Banner{position});
}

void AdNetwork::SetBannerWidth(const std::string& adUnitId, float width) {
    if (Banner* b = MutableBanner(adUnitId, "SetBannerWidth")) b->width = width;
}

void AdNetwork::StartBannerAutoRefresh(const std::string& adUnitId) {
    if (Banner* b = MutableBanner(adUnitId, "StartBannerAutoRefresh")) b->autoRefresh = true;
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (Banner* b = MutableBanner(adUnitId, "SetBannerBackgroundColor")) b->background = color;
}

const Banner* AdNetwork::FindBanner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() ? &it->second : nullptr;
}

}  // namespace zv
