// The shop: coins for gems and tickets, the ads-for-gems ladder paid by advertisements (the
// editor adapter and the house-ad network) or by tickets, every payment saved at once.
#include "engine/core/LogCapture.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Slider.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/advertising/EditorAdsAdapter.h"
#include "game/menu/RewardedForGemsButton.h"
#include "game/patterns/RoutineContainer.h"
#include "tests/game/menu/EconomyFixture.h"

namespace menu_test {
namespace {

using Src::Advertising::AdvertisingViewer;

// Buys with coins and claims the four gem offers, paying with tickets or with advertisements, then
// checks balances, texts, events and the saved profile. Offer 0 pays on one advertisement; offers
// 1 to 3 need two, three and four, counted in ViewedAds at the offer's number minus one. A ticket
// in hand is used before an advertisement is played. Tests that need advertisements set up a
// source first, either the editor adapter, which rewards at once, or the house-ad network, which
// needs frames to load, count down and report.
class ShopTest : public EconomyTest {
protected:
    AllScript& OpenShop(const std::function<void(DataService&)>& profile = {}) {
        AllScript& menu = OpenWith(profile);
        EXPECT_TRUE(Tap("OpenShop"));
        return menu;
    }
    // Rewarded advertisements succeed at once, as in the development environment.
    static void UseEditorAds() {
        // Called for its effect, before the viewer is initialised; the network setup below keeps
        // the same order.
        Ironleaf::DesignPatterns::Routines::RoutineContainer::Instance();
        std::vector<std::unique_ptr<Src::Advertising::IAdsAdapter>> adapters;
        // The adapters are held by unique_ptr, which cannot be copied out of an initialiser list,
        // so the vector is filled by hand and its ownership moved into the viewer.
        adapters.push_back(std::make_unique<Src::Advertising::Adapters::EditorAdsAdapter>());
        AdvertisingViewer::Instance().Init(std::move(adapters));
    }
    // The house-ad network, quick, filling `fillRate` of its loads; ready once this returns.
    void UseAdNetwork(double fillRate) {
        // The settings go in before Init, so initialisation and the first load already run with
        // the short times.
        zv::AdNetworkSettings s;
        s.initializeSeconds = 0.1;
        s.loadSeconds = 0.1;
        s.fillRate = fillRate;
        s.countdownSeconds = 1.0;
        zv::AdNetwork::Get().SetSettings(s);
        Ironleaf::DesignPatterns::Routines::RoutineContainer::Instance();
        AdvertisingViewer::Instance().Init();
        ASSERT_TRUE(engine().RunUntil([] { return zv::AdNetwork::Get().IsInitialized(); }, 600));
        // Longer than the 0.1 s load, so an advertisement that fills is ready when the test goes
        // on.
        engine().RunSeconds(0.3);
    }
    // Watches the advertisement on screen to the end of its countdown and closes it.
    void WatchToTheEnd() {
        ASSERT_NE(zv::AdNetwork::Get().CurrentShow(), nullptr);
        // Runs 0.2 s past the 1.0 s countdown; closing sooner would count as leaving early and pay
        // nothing.
        engine().RunSeconds(1.2);
        ASSERT_TRUE(zv::AdNetwork::Get().Close());
        // Frames for the reward to travel from the closed advertisement to the shop.
        engine().RunFrames(2);
    }
    static std::string Offer(int id) { return "RewardedForGemsButton(" + std::to_string(id) + ")"; }
};

TEST_F(ShopTest, CoinsBuyGemsOrTicketsWhenThereAreEnough) {
    // Both goods cost 200 coins and give 30. 199 coins is one short and shows the notice; 250
    // leaves 50. Tickets do not add to the lifetime gems.
    const struct {
        const char* button;
        std::int32_t coins;
        std::int32_t coinsAfter, gems, tickets, lifetimeGems;
        bool notice;
    } kCases[] = {
        {"BuyGems", 200, 0, 30, 0, 30, false},
        {"BuyGems", 199, 199, 0, 0, 0, true},
        {"BuyNoAdsTickets", 250, 50, 0, 30, 0, false},
        {"BuyNoAdsTickets", 0, 0, 0, 0, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.button << " with " << c.coins << " coins");
        FreshStart();
        AllScript& menu = OpenShop([&](DataService& d) { d.AddCoins(c.coins); });
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(data->Coins(), c.coinsAfter);
        EXPECT_EQ(data->Gems(), c.gems);
        EXPECT_EQ(data->NoAdsTickets(), c.tickets);
        EXPECT_EQ(data->TotalNumberOfGems(), c.lifetimeGems);
        EXPECT_EQ(Shown("shopNotice"), c.notice);
        EXPECT_EQ(TextOf(menu.coinsMenuShop), std::to_string(c.coinsAfter));
        EXPECT_EQ(TextOf(menu.gemsMenuShop), std::to_string(c.gems));
        EXPECT_EQ(TextOf(menu.noAdsTicketsShop), std::to_string(c.tickets));
        if (c.notice) {
            ASSERT_TRUE(Tap("OffInfoMenu"));
            EXPECT_FALSE(Shown("shopNotice"));
            // Nothing was bought, so the file checks below do not apply to this row.
            continue;
        }
        const std::optional<SaveUserData> saved = Saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Coins, c.coinsAfter);
        EXPECT_EQ(saved->Gems, c.gems);
        EXPECT_EQ(saved->NoAdsTickets, c.tickets);
    }
}

TEST_F(ShopTest, TicketsPayWhatTheOfferStillNeedsInOnePress) {
    // One press spends the smaller of the tickets held and the steps still missing. Offer 3 from 0
    // takes 4 of 10 tickets and pays; from 1 with 2 tickets it stops at 3 of 4 and pays nothing.
    const struct {
        std::int32_t offer, counter, tickets;
        std::int32_t ticketsAfter, counterAfter, gems;
        const char* event;
    } kCases[] = {
        {3, 0, 10, 6, 0, 310, "tickets_for_gems_310"},
        {3, 1, 2, 0, 3, 0, "tickets_for_gems_310"},
        {1, 1, 1, 0, 0, 150, "tickets_for_gems_150"},
        {0, 0, 1, 0, 0, 70, "tickets_for_gems_70"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "offer " << c.offer << ", counter " << c.counter << ", " << c.tickets << " tickets");
        FreshStart();
        AllScript& menu = OpenShop([&](DataService& d) {
            d.AddNoAdsTickets(c.tickets);
            // Offer 0 pays on every single step and has no counter, so the index offer - 1 exists
            // from offer 1 on.
            if (c.offer > 0) d.AddViewedAds(c.offer - 1, c.counter);
        });
        EXPECT_TRUE(Shown(Offer(c.offer) + "/ticketsIcon"));
        EXPECT_FALSE(Shown(Offer(c.offer) + "/adsIcon"));
        ASSERT_TRUE(Tap(Offer(c.offer)));
        EXPECT_EQ(data->NoAdsTickets(), c.ticketsAfter);
        EXPECT_EQ(data->Gems(), c.gems);
        EXPECT_EQ(data->TotalNumberOfGems(), c.gems);
        EXPECT_EQ(data->NumberOfAdsViewed(), 0) << "tickets are not watched advertisements";
        // One event per press, not per ticket, and it is sent even when the press does not
        // complete the offer, as in the second row.
        EXPECT_EQ(Sent(c.event), 1);
        if (c.offer > 0) {
            const auto k = static_cast<size_t>(c.offer - 1);
            EXPECT_EQ(data->ViewedAds[k], c.counterAfter);
            EXPECT_EQ(TextOf(menu.viewedAds[k]),
                      std::to_string(c.counterAfter) + "/" + std::to_string(menu.viewedAdsNumbers[k]));
            EXPECT_EQ(Saved()->ViewedAds[k], c.counterAfter);
        }
        EXPECT_EQ(Saved()->NoAdsTickets, c.ticketsAfter);
    }
}

TEST_F(ShopTest, WatchedAdvertisementsClimbTheLadder) {
    UseEditorAds();
    // Index 2 is offer 3, which therefore starts at 1 of 4.
    AllScript& menu = OpenShop([](DataService& d) { d.AddViewedAds(2, 1); });
    EXPECT_TRUE(Shown(Offer(0) + "/adsIcon"));
    ASSERT_TRUE(Tap(Offer(0)));
    EXPECT_EQ(data->Gems(), 70);
    EXPECT_EQ(data->NumberOfAdsViewed(), 1);
    EXPECT_EQ(Sent("ad_for_gems_70"), 1);
    // Offer 1 pays on every second advertisement.
    ASSERT_TRUE(Tap(Offer(1)));
    EXPECT_EQ(data->Gems(), 70);
    EXPECT_EQ(TextOf(menu.viewedAds[0]), "1/2");
    EXPECT_FLOAT_EQ(menu._viewedAdsBars[0]->value(), 0.5f);
    ASSERT_TRUE(Tap(Offer(1)));
    // 70 from offer 0 plus 150 from offer 1; the counter goes back to 0 once the offer has paid.
    EXPECT_EQ(data->Gems(), 220);
    EXPECT_EQ(TextOf(menu.viewedAds[0]), "0/2");
    // Offer 3 from 1 of 4: three more.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Offer(3)));
    // 1 + 3 fills the four steps, so 310 is added to 220 once. The event below still counts 3, one
    // for each press.
    EXPECT_EQ(data->Gems(), 530);
    EXPECT_EQ(data->TotalNumberOfGems(), 530);
    EXPECT_EQ(data->ViewedAds[2], 0);
    // One, two and three advertisements for offers 0, 1 and 3.
    EXPECT_EQ(data->NumberOfAdsViewed(), 6);
    EXPECT_EQ(Sent("ad_for_gems_310"), 3);
    EXPECT_EQ(TextOf(menu.statistics4), "6");
    EXPECT_EQ(TextOf(menu.gemsMenuShop), "530");
    EXPECT_EQ(Saved()->Gems, 530);
}

TEST_F(ShopTest, TicketsThenAnAdvertisementFinishAnOffer) {
    UseEditorAds();
    OpenShop([](DataService& d) {
        d.AddNoAdsTickets(2);
        d.AddViewedAds(2, 1);
    });
    // Two tickets take the counter from 1 to 3, one short of paying.
    ASSERT_TRUE(Tap(Offer(3)));
    EXPECT_EQ(data->ViewedAds[2], 3);
    EXPECT_EQ(data->Gems(), 0);
    // The icon follows the ticket balance on the next frame, not within the tap.
    engine().RunFrames(1);
    EXPECT_TRUE(Shown(Offer(3) + "/adsIcon")) << "with no ticket left the next press plays an advertisement";
    ASSERT_TRUE(Tap(Offer(3)));
    EXPECT_EQ(data->Gems(), 310);
    EXPECT_EQ(data->ViewedAds[2], 0);
    // Just the final step was an advertisement; the two tickets are not counted.
    EXPECT_EQ(data->NumberOfAdsViewed(), 1);
}

TEST_F(ShopTest, OnTheAdNetworkOnlyAnAdvertisementWatchedToTheEndPays) {
    UseAdNetwork(1.0);
    OpenShop();
    ASSERT_TRUE(Tap(Offer(0)));
    EXPECT_EQ(Sent("ad_for_gems_70"), 1) << "the press is counted at once";
    EXPECT_EQ(data->Gems(), 0);
    WatchToTheEnd();
    EXPECT_EQ(data->Gems(), 70);
    EXPECT_EQ(Saved()->Gems, 70);

    // Closed early: no reward.
    engine().RunSeconds(0.3);
    ASSERT_TRUE(Tap(Offer(0)));
    // 0.3 s into a countdown of 1.0 s, so closing now comes before the reward is earned.
    engine().RunSeconds(0.3);
    ASSERT_TRUE(zv::AdNetwork::Get().Close());
    engine().RunFrames(2);
    EXPECT_EQ(data->Gems(), 70);
    EXPECT_EQ(data->NumberOfAdsViewed(), 1);
}

TEST_F(ShopTest, AnAdvertisementThatDoesNotFillPaysNothing) {
    UseAdNetwork(0.0);
    // Offer 1 stands one step short of paying, so a reward given by mistake would show at once as
    // 150 gems.
    OpenShop([](DataService& d) { d.AddViewedAds(0, 1); });
    ASSERT_TRUE(Tap(Offer(1)));
    // Long enough for a load and a whole countdown, had an advertisement been found.
    engine().RunSeconds(2.0);
    EXPECT_EQ(Sent("ad_for_gems_150"), 1);
    EXPECT_EQ(zv::AdNetwork::Get().CurrentShow(), nullptr);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_EQ(data->ViewedAds[0], 1);
    EXPECT_EQ(data->NumberOfAdsViewed(), 0);
}

TEST_F(ShopTest, ARewardThatArrivesAfterTheMenuIsGoneIsPaidToTheProfile) {
    UseAdNetwork(1.0);
    // Offer 2 stands at 2 of 3, so the advertisement already on screen is the one that pays 225.
    AllScript& menu = OpenShop([](DataService& d) { d.AddViewedAds(1, 2); });
    ASSERT_TRUE(Tap(Offer(2)));
    // The menu goes while the advertisement is still showing. The reference must not be used after
    // this, so the checks below read the profile instead.
    zv::Object::Destroy(menu.gameObject());
    engine().RunFrames(1);
    zv::LogCapture log;
    WatchToTheEnd();
    EXPECT_TRUE(log.Contains("The menu has closed: offer 2 is paid to the profile"));
    EXPECT_EQ(data->Gems(), 225);
    EXPECT_EQ(data->ViewedAds[1], 0);
    EXPECT_EQ(data->NumberOfAdsViewed(), 1);
    EXPECT_EQ(Saved()->Gems, 225);
}

TEST_F(ShopTest, AdsRewritesOnlyItsOwnOfferWhereApplyAdRewardRewritesAll) {
    AllScript& menu = OpenShop();
    data->AddViewedAds(0, 1);  // behind the texts' back
    // Counts one advertisement for offer 2 and rewrites that text alone, so offer 1 still reads
    // 0/2 although its counter is 1.
    menu.Ads(2);
    EXPECT_EQ(TextOf(menu.viewedAds[0]), "0/2");
    EXPECT_EQ(TextOf(menu.viewedAds[1]), "1/3");
    EXPECT_EQ(data->NumberOfAdsViewed(), 1);
    // Adds the next step to offer 2 and rewrites all the counters, which brings the hidden change
    // to offer 1 into view.
    menu.ApplyAdReward(2);
    EXPECT_EQ(TextOf(menu.viewedAds[0]), "1/2");
    EXPECT_EQ(TextOf(menu.viewedAds[1]), "2/3");
    EXPECT_EQ(menu.idGemsMass, 2);
}

TEST_F(ShopTest, AnOfferOutsideTheLadderOrATicketNotHeldChangesNothing) {
    UseEditorAds();
    AllScript& menu = OpenShop();
    zv::LogCapture log;
    // -1 and 4 lie just outside offers 0 to 3. Each entry point is called directly, as each has to
    // check the number before using it as an index.
    for (const std::int32_t id : {-1, 4, 1000}) {
        menu.ApplyAdReward(id);
        menu.ApplyNoadsTickets(id);
        menu.Ads(id);
        menu.GiveAdReward(id);
        menu.IncreaseWatchedAdsAmountByOne(id);
    }
    auto* button = Find(Offer(0))->GetComponent<RewardedForGemsButton>();
    // Gives the real button a number outside the ladder, so the same check is reached through a
    // tap.
    button->id = 7;
    ASSERT_TRUE(Tap(Offer(0)));
    // Tickets only pay while the player holds one.
    menu.ApplyNoadsTickets(0);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_EQ(data->NoAdsTickets(), 0);
    EXPECT_EQ(data->NumberOfAdsViewed(), 0);
    EXPECT_EQ(Sent("ad_for_gems_70"), 0);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "No gem offer 1000"));
    EXPECT_TRUE(log.Contains("No ticket to pay offer 0 with"));
}

TEST_F(ShopTest, CurrencyFromOtherScreensIsPaidRefreshedAndSavedAtOnce) {
    AllScript& menu = OpenWith([](DataService& d) { d.AddNoAdsTickets(5); });
    // The shop is never opened, so these calls have to refresh the main menu and the statistics by
    // themselves. Tickets go 5 + 3 - 2 = 6.
    menu.AddGems(40);
    menu.AddCoins(25);
    menu.AddSkipAdsTickets(3);
    menu.RemoveAdsTickets(2);
    EXPECT_EQ(TextOf(menu.gemsMainMenu), "40");
    EXPECT_EQ(TextOf(menu.coinsMainMenu), "25");
    EXPECT_EQ(TextOf(menu._noAdsTicketsMainMenu), "6");
    EXPECT_EQ(TextOf(menu.statistics3), "40");
    EXPECT_EQ(TextOf(menu.statistics2), "25");
    const std::optional<SaveUserData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Gems, 40);
    EXPECT_EQ(saved->TotalNumberOfGems, 40);
    EXPECT_EQ(saved->Coins, 25);
    EXPECT_EQ(saved->TotalNumberOfCoins, 25);
    EXPECT_EQ(saved->NoAdsTickets, 6);
}

}  // namespace
}  // namespace menu_test
