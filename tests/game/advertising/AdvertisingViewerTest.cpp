/*
 * Tests the advertising facade from request to callback, with a simulated ad network whose
 * loading, filling and countdown times are set by each test. The usual path is: set the network
 * up, call Init, let engine time pass until the first ads are loaded, ask for an ad, run the
 * countdown, close it, then wait for the next load. Rewards, closes and the opened and closed
 * events are counted, and log lines tell which adapter answered. Time moves only when the engine
 * runs frames, so the order of runs and checks matters in each test. The facade belongs to the
 * current engine, so every case starts with a new one.
 */
#include "game/advertising/AdvertisingViewer.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/AdNetwork.h"
#include "game/advertising/AdUnits.h"
#include "game/advertising/SdkRewarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Src::Advertising {
namespace {

using Adapters::Sdk::kBannerAdUnitId;

// The ad network with quick timings; 1/60 s frames.
zv::AdNetworkSettings Quick() {
    // With a fill rate of 1 every load finds an ad, so the tests do not depend on chance. Waits in
    // the tests are chosen from these times: 0.2 s covers a load and 1.1 s a countdown.
    zv::AdNetworkSettings s;
    s.initializeSeconds = 0.1;
    s.loadSeconds = 0.1;
    s.fillRate = 1.0;
    s.countdownSeconds = 1.0;
    return s;
}

class AdvertisingViewerTest : public ::testing::Test {
protected:
    // Starts the facade with the network adapter and waits until the network is initialised.
    void Start(const zv::AdNetworkSettings& settings) {
        // The settings come before Init, so that the first loads already use them. A test that
        // wants empty loads from the beginning passes its settings here.
        zv::AdNetwork::Get().SetSettings(settings);
        viewer.AdsOpened.Add([this] { ++opened; });
        viewer.AdsClosed.Add([this] { ++closed; });
        viewer.Init();
        // Gives up after 600 frames, ten seconds. A failed ASSERT leaves only this helper; the
        // test that called it runs on.
        ASSERT_TRUE(engine.RunUntil([] { return zv::AdNetwork::Get().IsInitialized(); }, 600));
        engine.RunSeconds(0.3);  // first loads done
    }
    // Asks the facade the way a request would, without showing anything; the adapter found is not
    // needed.
    bool Ready(AdsType type) const {
        IAdsAdapter* adapter = nullptr;
        return viewer.TryGetReadyAdapter(type, adapter);
    }
    // Runs a frame after closing, so that the callbacks the close brings have been made before the
    // test looks at its counters. The result tells whether the network accepted the close.
    bool CloseAd() {
        const bool ok = zv::AdNetwork::Get().Close();
        engine.RunFrames(1);
        return ok;
    }

    // Must be declared before viewer: Instance() is bound to the engine that exists when it is
    // called. The log capture also needs the engine first and is destroyed before it.
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    AdvertisingViewer& viewer = AdvertisingViewer::Instance();  // belongs to this engine
    zv::LogCapture log;
    int opened = 0;
    int closed = 0;
};

TEST(AdvertisingViewer, InsideTheDevelopmentEnvironmentARewardComesAtOnce) {
    zv::Engine dev{zv::EngineConfig{.development = true, .seed = 1}};
    zv::LogCapture log;
    AdvertisingViewer& devViewer = AdvertisingViewer::Instance();
    devViewer.Init();
    dev.RunFrames(2);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Warning,
                             "[AdvertisingViewer::InitAdapter] Init success: EditorAdsAdapter"));
    int rewards = 0;
    int fails = 0;
    // No frame runs between this call and the checks: the editor adapter pays the reward inside
    // ShowRewarded itself and the network is not involved.
    devViewer.ShowRewarded([&] { ++rewards; }, [&] { ++fails; });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(log.Contains("[AdvertisingViewer::ShowRewarded] Ready adapter: EditorAdsAdapter"));
    EXPECT_EQ(zv::AdNetwork::Get().CurrentShow(), nullptr) << "nothing is displayed";
}

// One engine per case: the facade and its adapters live as long as the engine.
TEST(AdvertisingViewer, RewardedRequestsOnTheNetwork) {
    struct Case {
        const char* name;
        double fillRate;
        double displayFailureRate;
        // Compared with a countdown of 1 s: 1.2 earns the reward and 0.5 does not.
        double watchSeconds;  // before the close button; negative: no advertisement on screen
        int rewards;
        // Calls of the second callback. It runs on each close, not just on failure, so it is 1
        // even where the reward was paid.
        int fails;
        // AdsOpened is raised once an adapter is found ready, so an ad that then fails to display
        // still counts as opened, while an unfilled one does not.
        int opened;
        const char* logLine;
    };
    const Case cases[] = {
        {"watched to the end", 1.0, 0.0, 1.2, 1, 1, 1,
         "[AdvertisingViewer::ShowRewarded] Ready adapter: SdkAdsAdapter"},
        {"closed early", 1.0, 0.0, 0.5, 0, 1, 1,
         "[AdvertisingViewer::ShowRewarded] Ready adapter: SdkAdsAdapter"},
        {"not filled", 0.0, 0.0, -1, 0, 1, 0, "[AdvertisingViewer::ShowRewarded] Ready adapter not found"},
        {"fails to display", 1.0, 1.0, -1, 0, 1, 1,
         "[AdvertisingViewer::ShowRewarded] Ready adapter: SdkAdsAdapter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zv::Engine run{zv::EngineConfig{.seed = 1}};
        AdvertisingViewer& v = AdvertisingViewer::Instance();
        zv::AdNetworkSettings s = Quick();
        s.fillRate = c.fillRate;
        s.displayFailureRate = c.displayFailureRate;
        zv::AdNetwork::Get().SetSettings(s);
        int open = 0;
        v.AdsOpened.Add([&] { ++open; });
        v.Init();
        // Covers initialisation and the first load, 0.1 s each, with room to spare.
        run.RunSeconds(0.5);
        zv::LogCapture caseLog;
        int rewards = 0;
        int fails = 0;
        v.ShowRewarded([&] { ++rewards; }, [&] { ++fails; });
        // A negative time skips the close, since there is no ad on screen to close.
        if (c.watchSeconds >= 0) {
            run.RunSeconds(c.watchSeconds);
            EXPECT_TRUE(zv::AdNetwork::Get().Close());
        }
        run.RunSeconds(0.1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(open, c.opened);
        EXPECT_TRUE(caseLog.Contains(c.logLine));
    }
}

// Follows one rewarded ad through its life: ready, on screen, paid after the countdown, closed,
// and ready again once the next load has finished.
TEST_F(AdvertisingViewerTest, AfterARewardedViewTheNextOneLoads) {
    Start(Quick());
    int rewards = 0;
    viewer.ShowRewarded([&] { ++rewards; });
    EXPECT_FALSE(Ready(AdsType::Rewarded)) << "on screen";
    // Past the 1 s countdown. The reward is paid while the ad is still on screen, and that alone
    // raises AdsClosed once.
    engine.RunSeconds(1.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 1) << "the reward raises AdsClosed";
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(closed, 2) << "and so does the close";
    engine.RunSeconds(0.2);
    EXPECT_TRUE(Ready(AdsType::Rewarded));
}

// An interstitial runs its callback as soon as it is displayed, not when it is closed: one frame
// after the request both the callback and AdsClosed have happened, and the later close does not
// run the callback again.
TEST_F(AdvertisingViewerTest, InterstitialCallbackRunsWhenDisplayed) {
    Start(Quick());
    int done = 0;
    viewer.ShowInterstitial([&] { ++done; });
    EXPECT_EQ(opened, 1);
    engine.RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(closed, 1);
    engine.RunSeconds(1.1);
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(done, 1);
    engine.RunSeconds(0.2);
    EXPECT_TRUE(Ready(AdsType::Interstitial));

    // The ad loaded earlier is kept when the settings change, so the next show still works and
    // brings done to 2. Only the load after it comes back empty, and the request after that has
    // nothing to show.
    zv::AdNetworkSettings never = Quick();
    never.fillRate = 0.0;
    zv::AdNetwork::Get().SetSettings(never);
    viewer.ShowInterstitial([&] { ++done; });  // ready: shown, and the next load finds nothing
    engine.RunSeconds(1.1);
    CloseAd();
    engine.RunSeconds(0.3);
    viewer.ShowInterstitial([&] { ++done; });
    EXPECT_EQ(done, 3) << "with none ready the callback runs at once";
    EXPECT_TRUE(log.Contains("[AdvertisingViewer::ShowInterstitial] Ready adapter not found"));
}

// Four requests pass silently and the fifth shows an ad. The second round proves that the count
// starts again from zero after a show.
TEST_F(AdvertisingViewerTest, DeathInterstitialShowsOnEveryFifthRequest) {
    Start(Quick());
    for (int round = 0; round < 2; ++round) {
        for (int request = 1; request <= 4; ++request) {
            viewer.DeathInterstitial();
            EXPECT_EQ(zv::AdNetwork::Get().CurrentShow(), nullptr) << "request " << request;
        }
        viewer.DeathInterstitial();
        ASSERT_NE(zv::AdNetwork::Get().CurrentShow(), nullptr) << "round " << round;
        EXPECT_EQ(opened, round + 1);
        // The ad must be closed and its successor loaded before the next round, or the fifth
        // request there would find nothing ready.
        engine.RunSeconds(1.1);
        EXPECT_TRUE(CloseAd());
        engine.RunSeconds(0.2);
    }
}

TEST_F(AdvertisingViewerTest, AFifthRequestWithNothingReadyStillResetsTheCounter) {
    zv::AdNetworkSettings never = Quick();
    never.fillRate = 0.0;
    Start(never);
    // The fifth request tries to show and logs the miss; requests six to nine are silent because
    // the count has started again. Without the reset each of them would log too.
    for (int i = 0; i < 9; ++i) viewer.DeathInterstitial();
    EXPECT_EQ(log.Count("[AdvertisingViewer::ShowInterstitial] Ready adapter not found"), 1u);
    // The tenth request is the fifth since the reset, so the second miss is logged here.
    viewer.DeathInterstitial();
    EXPECT_EQ(log.Count("[AdvertisingViewer::ShowInterstitial] Ready adapter not found"), 2u);
    EXPECT_EQ(opened, 0);
}

// Returns and restarts each show an ad on the third call of their own. Four mixed calls open
// nothing, which a shared counter would not allow.
TEST_F(AdvertisingViewerTest, ReturnsAndRestartsCountSeparately) {
    Start(Quick());
    viewer.ExitInterstitial();
    viewer.RepeatInterstitial();
    viewer.ExitInterstitial();
    viewer.RepeatInterstitial();
    EXPECT_EQ(opened, 0);
    viewer.ExitInterstitial();
    EXPECT_EQ(opened, 1) << "third return to the main menu";
    engine.RunSeconds(1.1);
    CloseAd();
    engine.RunSeconds(0.2);
    // The count of two restarts has outlived the ad shown for the returns, so a single further
    // restart is enough.
    viewer.RepeatInterstitial();
    EXPECT_EQ(opened, 2) << "third restart";
}

// Nothing asks for an ad here: after a second of empty loads only the settings change, and the
// adapter's own retries must pick up the filled ads.
TEST_F(AdvertisingViewerTest, LoadFailuresRetryUntilAnAdIsFilled) {
    zv::AdNetworkSettings never = Quick();
    never.fillRate = 0.0;
    Start(never);
    engine.RunSeconds(1.0);
    EXPECT_FALSE(Ready(AdsType::Rewarded));
    zv::AdNetwork::Get().SetSettings(Quick());
    engine.RunSeconds(0.3);
    EXPECT_TRUE(Ready(AdsType::Rewarded));
    EXPECT_TRUE(Ready(AdsType::Interstitial));
}

// No banner is requested; Init alone has to create it, with the position, width, refresh and
// transparent background checked below.
TEST_F(AdvertisingViewerTest, TheBannerIsCreatedAtInitialisation) {
    Start(Quick());
    EXPECT_TRUE(
        log.Contains(zv::LogLevel::Warning, "[AdvertisingViewer::InitAdapter] Init success: SdkAdsAdapter"));
    EXPECT_TRUE(Ready(AdsType::Banner));
    const zv::Banner* banner = zv::AdNetwork::Get().FindBanner(kBannerAdUnitId);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, zv::BannerPosition::TopCenter);
    EXPECT_EQ(banner->width, 320.0f);
    EXPECT_TRUE(banner->autoRefresh);
    EXPECT_EQ(banner->background, zv::Color(0, 0, 0, 0));
}

// An adapter whose start fails. It also reports itself as not ready for every type, so the facade
// cannot choose it for a request.
class ThrowingAdapter final : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType) override { return false; }
    void Init(AdsCallback) override { throw std::runtime_error("no network"); }
    void ShowRewarded(AdsCallback, AdsCallback, const std::string&) override {}
    void ShowInterstitial(AdsCallback, const std::string&) override {}
};

TEST_F(AdvertisingViewerTest, AnAdapterThatFailsToStartLeavesEveryRequestUnserved) {
    std::vector<std::unique_ptr<IAdsAdapter>> adapters;
    adapters.push_back(std::make_unique<ThrowingAdapter>());
    // This overload takes the adapters to use and their ownership, in place of the network adapter
    // that the plain Init starts. The exception must end up in the log with its text and not reach
    // the caller.
    viewer.Init(std::move(adapters));
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[AdvertisingViewer::InitAdapter] Init error: no network"));
    int rewards = 0;
    viewer.ShowRewarded([&] { ++rewards; });
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.Contains("[AdvertisingViewer::ShowRewarded] Ready adapter not found"));
}

// The stored callbacks belong to the latest show.
TEST_F(AdvertisingViewerTest, ASecondRewardedShowReplacesTheStoredCallbacks) {
    Start(Quick());
    using Adapters::Sdk::SdkRewarded;
    // SdkRewarded is called directly, since the facade would turn the second request away for want
    // of a ready ad.
    std::vector<std::string> calls;
    SdkRewarded::Show([&] { calls.push_back("first reward"); }, [&] { calls.push_back("first close"); }, "");
    SdkRewarded::Show([&] { calls.push_back("second reward"); }, [&] { calls.push_back("second close"); },
                      "");
    // The first ad is still the one on screen, but its reward and its close now reach the second
    // pair of callbacks; the first pair is not called at all.
    engine.RunSeconds(1.2);
    CloseAd();
    // The second show found no ad ready (closes at once) and then failed to display (closes again).
    EXPECT_EQ(calls,
              (std::vector<std::string>{"second close", "second close", "second reward", "second close"}));
}

}  // namespace
}  // namespace Src::Advertising
