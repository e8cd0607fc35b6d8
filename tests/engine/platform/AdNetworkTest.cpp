/*
 * Drives the ad network through initialization, loading, showing and closing on simulated frames,
 * and compares the notifications it sends with an expected list. The fixture sets short latencies,
 * and a journal subscribed to the network turns each notification it listens for into a short
 * string. Tests advance the engine's clock, then take the journal, which empties it for the next
 * check. Requests such as a load or a close are answered by notifications in a later frame, so a
 * frame must run before their events are read. The last test needs no engine and covers settings
 * read from the environment.
 */
#include "engine/platform/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zv {
namespace {

const std::string kUnit = "0123456789abcdef";

// Records every notification of the network as "kind:event".
struct Journal {
    std::vector<std::string> events;

    // The handlers keep a pointer to this journal, so it has to stay where it was built: a copy
    // would receive nothing. Failure events carry a second string, which is why they need a maker
    // of their own.
    explicit Journal(AdNetwork& n) {
        auto note = [this](std::string what) {
            return [this, what](const std::string&) { events.push_back(what); };
        };
        auto noteFailure = [this](std::string what) {
            return [this, what](const std::string&, const std::string&) { events.push_back(what); };
        };
        n.initializationFinished.Add([this] { events.push_back("initialized"); });
        n.interstitial.loadFailed.Add(noteFailure("i:loadFailed"));
        n.interstitial.displayed.Add(note("i:displayed"));
        n.interstitial.clicked.Add(note("i:clicked"));
        n.interstitial.hidden.Add(note("i:hidden"));
        n.interstitial.displayFailed.Add(noteFailure("i:displayFailed"));
        // No handler is added for a rewarded ad being displayed or for a load that succeeds, so
        // both leave the journal empty, and tests that expect an empty journal rely on it.
        n.rewarded.loadFailed.Add(noteFailure("r:loadFailed"));
        n.rewarded.clicked.Add(note("r:clicked"));
        n.rewarded.hidden.Add(note("r:hidden"));
        n.rewarded.displayFailed.Add(noteFailure("r:displayFailed"));
        n.rewarded.rewardReceived.Add(note("r:reward"));
    }
    // Hands out the events and leaves the list empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class AdNetworkTest : public ::testing::Test {
protected:
    // 1/60 s frames: 0.1 s is 6 frames.
    AdNetworkSettings Quick() const {
        AdNetworkSettings s;
        s.initializeSeconds = 0.1;
        s.loadSeconds = 0.1;
        // A fill rate of 1 makes every load succeed, so tests don't depend on the random seed.
        s.fillRate = 1.0;
        s.countdownSeconds = 0.5;
        return s;
    }
    // Settings go in before Initialize so its latency is the short one. Running 0.2 s covers the
    // 0.1 s latency, and the final Take drops the "initialized" event so tests begin with an empty
    // journal.
    void Start(const AdNetworkSettings& s) {
        network.SetSettings(s);
        network.Initialize();
        engine.RunSeconds(0.2);
        journal.Take();
    }
    // Waits 0.2 s for a 0.1 s load. It leaves the journal alone, so events from before the call
    // are still there afterwards.
    void LoadReady(AdFormat format) {
        network.LoadAd(format, kUnit);
        engine.RunSeconds(0.2);
        ASSERT_TRUE(network.IsAdReady(format, kUnit));
    }

    // Members are built in this order and the order matters: the engine exists before the network
    // is fetched, and the journal subscribes through the network reference.
    Engine engine{EngineConfig{.seed = 1}};
    AdNetwork& network = AdNetwork::Get();
    Journal journal{network};
};

TEST_F(AdNetworkTest, InitialisesAfterItsLatencyAndLoadsOnlyThen) {
    network.SetSettings(Quick());
    // A load asked for before initialization fails, and the failure arrives with the next frame,
    // while the network is still initializing.
    network.LoadAd(AdFormat::Rewarded, kUnit);
    network.Initialize();
    engine.RunFrames(1);
    EXPECT_FALSE(network.IsInitialized());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:loadFailed"}));
    engine.RunSeconds(0.2);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"initialized"}));
}

TEST_F(AdNetworkTest, FillDecidesWhetherALoadEndsReady) {
    struct Case {
        const char* unit;
        double fill;
        bool ready;
        std::vector<std::string> events;
    };
    // Each case uses its own unit name, so the ad made ready by the first cannot make the second
    // look ready.
    for (const Case& c : {Case{"filled", 1.0, true, {}}, Case{"unfilled", 0.0, false, {"i:loadFailed"}}}) {
        AdNetworkSettings s = Quick();
        s.fillRate = c.fill;
        Start(s);
        network.LoadAd(AdFormat::Interstitial, c.unit);
        // Three frames are 0.05 s, half the load time; the 0.1 s further down brings the total to
        // 0.15 s, past it.
        engine.RunFrames(3);
        EXPECT_FALSE(network.IsAdReady(AdFormat::Interstitial, c.unit)) << "still loading";
        engine.RunSeconds(0.1);
        EXPECT_EQ(network.IsAdReady(AdFormat::Interstitial, c.unit), c.ready) << c.unit;
        EXPECT_EQ(journal.Take(), c.events) << c.unit;
        EXPECT_FALSE(network.IsAdReady(AdFormat::Rewarded, c.unit)) << "formats are separate units";
    }
}

TEST_F(AdNetworkTest, RewardedAdRewardsAtTheEndOfItsCountdownAndHidesWhenClosed) {
    Start(Quick());
    LoadReady(AdFormat::Rewarded);
    network.ShowAd(AdFormat::Rewarded, kUnit, "multiplier");
    ASSERT_NE(network.CurrentShow(), nullptr);
    EXPECT_EQ(network.CurrentShow()->placement, "multiplier");
    // Showing uses the loaded ad up at once, so another show would need another load.
    EXPECT_FALSE(network.IsAdReady(AdFormat::Rewarded, kUnit));
    // 0.4 s is short of the 0.5 s countdown; the next 0.2 s crosses it.
    engine.RunSeconds(0.4);
    EXPECT_TRUE(journal.Take().empty());
    engine.RunSeconds(0.2);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:reward"}));
    EXPECT_TRUE(network.CurrentShow()->rewardEarned);
    engine.RunSeconds(1.0);
    EXPECT_TRUE(journal.Take().empty()) << "the reward comes once";
    EXPECT_TRUE(network.Close());
    // The show ends inside Close, but its hidden event waits for the next frame.
    EXPECT_EQ(network.CurrentShow(), nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:hidden"}));
}

TEST_F(AdNetworkTest, ClosingARewardedAdEarlyForfeitsTheReward) {
    Start(Quick());
    LoadReady(AdFormat::Rewarded);
    network.ShowAd(AdFormat::Rewarded, kUnit);
    engine.RunSeconds(0.1);
    EXPECT_TRUE(network.Click());
    EXPECT_TRUE(network.Close());
    // Runs well past the point where the countdown would have ended, to prove that no reward
    // arrives after closing.
    engine.RunSeconds(1.0);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:clicked", "r:hidden"}));
}

TEST_F(AdNetworkTest, InterstitialIsDisplayedAndClosesOnlyAfterItsCountdown) {
    Start(Quick());
    LoadReady(AdFormat::Interstitial);
    network.ShowAd(AdFormat::Interstitial, kUnit);
    engine.RunFrames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"i:displayed"}));
    // One frame into the countdown the close is refused and the ad stays up. A rewarded ad can be
    // closed at this stage, at the price of its reward.
    EXPECT_FALSE(network.Close());
    engine.RunSeconds(0.6);
    EXPECT_TRUE(network.Close());
    engine.RunFrames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"i:hidden"}));
}

TEST_F(AdNetworkTest, ShowsThatCannotDisplayReportDisplayFailed) {
    AdNetworkSettings failing = Quick();
    failing.displayFailureRate = 1.0;
    Start(failing);
    network.ShowAd(AdFormat::Rewarded, kUnit);  // nothing loaded
    LoadReady(AdFormat::Rewarded);
    network.ShowAd(AdFormat::Rewarded, kUnit);  // loaded, fails to display
    engine.RunFrames(1);
    // The first failure is from the show with nothing loaded, still in the journal because
    // LoadReady does not take it; the second is from the loaded ad.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:displayFailed", "r:displayFailed"}));
    EXPECT_FALSE(network.IsAdReady(AdFormat::Rewarded, kUnit)) << "a failed display uses the ad up";

    network.SetSettings(Quick());
    LoadReady(AdFormat::Rewarded);
    LoadReady(AdFormat::Interstitial);
    network.ShowAd(AdFormat::Rewarded, kUnit);
    network.ShowAd(AdFormat::Interstitial, kUnit);  // another ad is on screen
    engine.RunFrames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"i:displayFailed"}));
    // Being turned away by another ad does not use up the loaded one, unlike a display that fails.
    EXPECT_TRUE(network.IsAdReady(AdFormat::Interstitial, kUnit));
}

// Handlers may call back into the network: what they cause comes in a later frame.
TEST_F(AdNetworkTest, HandlersThatReloadAtOnceDoNotLoopWithinAFrame) {
    AdNetworkSettings never = Quick();
    never.fillRate = 0.0;
    // With no load time and no fill, each load is due to fail right away, the quickest loop a
    // reloading handler can cause.
    never.loadSeconds = 0.0;
    Start(never);
    int failures = 0;
    network.interstitial.loadFailed.Add([&](const std::string& unit, const std::string&) {
        ++failures;
        network.LoadAd(AdFormat::Interstitial, unit);
    });
    network.LoadAd(AdFormat::Interstitial, kUnit);
    engine.RunFrames(10);
    // One failure per frame: each reload made in the handler is answered in the following frame,
    // so ten frames give ten.
    EXPECT_EQ(failures, 10);
}

TEST_F(AdNetworkTest, AutoCloseEndsAnAdNobodyCloses) {
    AdNetworkSettings s = Quick();
    // Counts from the end of the countdown: 0.5 s + 0.5 s closes the ad at about 1.0 s, so it is
    // still up at 0.8 s and gone by 1.1 s.
    s.autoCloseSeconds = 0.5;
    Start(s);
    LoadReady(AdFormat::Rewarded);
    network.ShowAd(AdFormat::Rewarded, kUnit);
    engine.RunSeconds(0.8);
    EXPECT_NE(network.CurrentShow(), nullptr);
    engine.RunSeconds(0.3);
    EXPECT_EQ(network.CurrentShow(), nullptr);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:reward", "r:hidden"}));
}

TEST_F(AdNetworkTest, BannerKeepsItsSettings) {
    network.CreateBanner(kUnit, BannerPosition::TopCenter);
    network.SetBannerWidth(kUnit, 320);
    network.StartBannerAutoRefresh(kUnit);
    network.SetBannerBackgroundColor(kUnit, Color::Clear());
    const Banner* b = network.FindBanner(kUnit);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->position, BannerPosition::TopCenter);
    EXPECT_EQ(b->width, 320.0f);
    EXPECT_TRUE(b->autoRefresh);
    EXPECT_EQ(b->background, Color::Clear());
    LogCapture log;
    // Changing a banner that was never created only logs a warning.
    network.SetBannerWidth("other", 100);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No banner was created for unit other"));
}

TEST(AdNetworkSettings, EnvironmentOverridesOnlyWithValidValues) {
    struct Case {
        const char* variable;
        const char* text;
        // A pointer to member lets one loop check a different setting for each row.
        double AdNetworkSettings::*member;
        double expected;
    };
    const AdNetworkSettings defaults;
    // A rate above 1, a negative time, trailing text and "nan" all fall back to the default, while
    // 0 counts as a valid time.
    const Case cases[] = {
        {"ZV_ADS_FILL_RATE", "0.25", &AdNetworkSettings::fillRate, 0.25},
        {"ZV_ADS_FILL_RATE", "1.5", &AdNetworkSettings::fillRate, defaults.fillRate},
        {"ZV_ADS_LOAD_SECONDS", "-1", &AdNetworkSettings::loadSeconds, defaults.loadSeconds},
        {"ZV_ADS_COUNTDOWN_SECONDS", "3s", &AdNetworkSettings::countdownSeconds, defaults.countdownSeconds},
        {"ZV_ADS_COUNTDOWN_SECONDS", "0", &AdNetworkSettings::countdownSeconds, 0.0},
        {"ZV_ADS_AUTOCLOSE_SECONDS", "2", &AdNetworkSettings::autoCloseSeconds, 2.0},
        {"ZV_ADS_DISPLAY_FAILURE_RATE", "nan", &AdNetworkSettings::displayFailureRate,
         defaults.displayFailureRate},
    };
    for (const Case& c : cases) {
        ::setenv(c.variable, c.text, 1);
        // The variable is set just for this call and removed right after, so no row sees the value
        // of another.
        EXPECT_EQ(AdNetworkSettings::FromEnvironment().*c.member, c.expected) << c.variable << "=" << c.text;
        ::unsetenv(c.variable);
    }
    AdNetworkSettings bad;
    bad.fillRate = -0.5;
    // Values set in code go through the same kind of check: an out-of-range rate becomes the
    // default.
    EXPECT_EQ(bad.Validated().fillRate, defaults.fillRate);
}

}  // namespace
}  // namespace zv
