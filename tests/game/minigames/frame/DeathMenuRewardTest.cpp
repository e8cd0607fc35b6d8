// Multiplying the pending earnings on the reward panel: by advertisement, by ticket, once.
#include "engine/core/LogCapture.h"
#include "game/minigames/frame/Roulette.h"
#include "tests/game/minigames/frame/FrameFixture.h"

namespace frame_test {
namespace {

// The reward panel of a lost jump play with 3 gems and 7 coins pending, the pointer stopped over
// a sector of `multiplier`.
class RewardTest : public FrameTest {
protected:
    RewardTest() {
        Open(MiniGameType::ZorbJump);
        menu->OnCurrencyChangeHandler.Add([this] { ++currencyChanges; });
        GameOver(3, 7);
    }
    // Runs until the pointer is over a sector paying `value`.
    void PointerOver(int value) {
        ASSERT_TRUE(engine.RunUntil([this, value] { return menu->_roulette->index() == value; }, 400));
    }

    int currencyChanges = 0;
};

TEST_F(RewardTest, AnAdvertisementWatchedToTheEndMultipliesBothOnceByTheValueAtThePress) {
    PointerOver(3);
    ASSERT_TRUE(Tap("ShowReward"));
    ASSERT_TRUE(Tap("ShowReward"));  // pressed again while the request is under way
    engine.RunSeconds(0.3);
    EXPECT_EQ(ads->rewardedShown, 1);
    EXPECT_TRUE(Shown("_deathMenuReward"));  // nothing yet: the reward has not come
    ads->Reward();
    ads->Reward();  // a network that reports twice
    engine.RunFrames(1);
    EXPECT_EQ(menu->Gems, 9);
    EXPECT_EQ(menu->Coins, 21);
    EXPECT_TRUE(menu->IsRewardApply());
    EXPECT_EQ(currencyChanges, 1);
    EXPECT_FALSE(Shown("_deathMenuReward"));
    EXPECT_TRUE(Shown("_deathMenuDefault"));
    EXPECT_EQ(TextOf("_gemsDeathMenu"), "9");
    EXPECT_EQ(TextOf("_coinsDeathMenu"), "21");
    menu->ShowReward();  // no button shows it any more; refused all the same
    menu->UseTicketReward();
    engine.RunSeconds(0.3);
    EXPECT_EQ(ads->rewardedShown, 1);
    EXPECT_EQ(menu->Gems, 9);
}

TEST_F(RewardTest, APressAsThePanelOpensPaysTwo) {
    ASSERT_TRUE(Tap("ShowReward"));
    engine.RunSeconds(0.3);
    ads->Reward();
    EXPECT_EQ(menu->MultiplyReward(), 2);
    EXPECT_EQ(menu->Gems, 6);
    EXPECT_EQ(menu->Coins, 14);
}

TEST_F(RewardTest, WithoutAnAdvertisementNothingIsMultipliedAndTheOtherWaysStayOpen) {
    ads->ready = false;
    ASSERT_TRUE(Tap("ShowReward"));
    engine.RunSeconds(0.3);
    EXPECT_EQ(ads->rewardedShown, 0);
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_EQ(menu->Gems, 3);
    EXPECT_FALSE(menu->IsRewardApply());
    data->AddNoAdsTickets(1);
    ASSERT_TRUE(Tap("UseTicketReward"));  // not refused as if a request were still under way
    engine.RunSeconds(0.3);
    EXPECT_TRUE(menu->IsRewardApply());
}

TEST_F(RewardTest, NoTicketOffersTheWayBackAndATicketIsSpentOnceAndSaved) {
    ASSERT_TRUE(Tap("UseTicketReward"));
    engine.RunSeconds(0.3);
    EXPECT_TRUE(Shown("_buyCouponsWindow"));
    EXPECT_FALSE(Shown("_deathMenuReward"));
    EXPECT_EQ(menu->Gems, 3);
    EXPECT_EQ(data->NoAdsTickets(), 0);
    ASSERT_TRUE(Tap("CloseBuyCouponsWindow"));
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_FALSE(Shown("_buyCouponsWindow"));

    data->AddNoAdsTickets(2);
    const int taken = menu->_roulette->index();  // the pointer stopped at the first press
    ASSERT_TRUE(Tap("UseTicketReward"));
    ASSERT_TRUE(Tap("UseTicketReward"));
    engine.RunSeconds(0.3);
    EXPECT_EQ(data->NoAdsTickets(), 1);
    EXPECT_EQ(menu->Gems, 3 * taken);
    EXPECT_TRUE(Shown("_deathMenuDefault"));
    EXPECT_NE(ProfileFile().find("\"NoAdsTickets\": 1"), std::string::npos);
}

TEST_F(RewardTest, TheMultiplicationKeepsZeroAtZeroAndStopsAtThe32BitLimit) {
    menu->Gems = 0;
    menu->Coins = 2'000'000'000;
    ASSERT_TRUE(Tap("ShowReward"));
    engine.RunSeconds(0.3);
    ads->Reward();
    EXPECT_EQ(menu->Gems, 0);
    EXPECT_EQ(menu->Coins, 2'147'483'647);
}

// The home and again buttons come 4 s after the roulette starts, so a player can always leave.
TEST_F(RewardTest, TheWaysOutAppearOnTheRewardPanelWithoutASpin) {
    EXPECT_FALSE(Shown("_mainMenuButtonDeathMenu"));
    EXPECT_FALSE(Tap("MainMenuButton(true)"));
    engine.RunSeconds(4.1);
    EXPECT_TRUE(Shown("_mainMenuButtonDeathMenu"));
    EXPECT_TRUE(Shown("_restartButtonDeathMenu"));
    EXPECT_FALSE(Shown("_deathMenuContinueButton"));
}

TEST(DeathMenuLabels, ArraysOfFewerThanTwoLabelsAreRefusedAndNeverWritten) {
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::LogCapture log;
    zv::Text* text = zv::GameObject::Create("Label")->AddComponent<zv::Text>();
    text->SetText("before");
    zv::GameObject* object = zv::GameObject::Create("DeathMenuController");
    object->SetActive(false);
    auto* menu = object->AddComponent<DeathMenuController>();
    menu->_gemsDeathMenu.emplace_back(text);
    object->SetActive(true);
    EXPECT_EQ(log.Count("_gemsDeathMenu holds 1 labels, two are needed"), 1u);
    menu->Gems = 5;
    menu->ToggleDeathMenu();
    EXPECT_EQ(text->text(), "before");
}

}  // namespace
}  // namespace frame_test
