// Pong ends a play at every won set: continue after a win, again after a loss, and after one
// multiplication straight to the result panel.
#include "tests/game/minigames/frame/FrameFixture.h"

namespace frame_test {
namespace {

class PongMenuTest : public FrameTest {
protected:
    // The frame alone: the test ends the sets itself, with no ball in play to score meanwhile.
    PongMenuTest() { OpenFrameOnly(MiniGameType::ZorbPong); }
    // The end of a set as the pong game ends it.
    void EndSet(bool lost) {
        menu->IsGameOver = lost;
        menu->EndPlay(!lost);
        engine.RunFrames(1);
    }
    bool ContinueShown() {
        return Shown("_deathMenuContinueButton") || Shown("_legacyDeathMenuContinueButton");
    }
    bool AgainShown() { return Shown("_restartButtonDeathMenu") || Shown("_legacyDeathMenuRestartButton"); }
};

TEST_F(PongMenuTest, AWonSetOffersToContinueAndReportsOnlyTheWin) {
    menu->Gems = 2;
    EndSet(false);
    EXPECT_TRUE(Shown("_deathMenuReward"));
    engine.RunSeconds(4.1);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(AgainShown());
    EXPECT_EQ(Sent("Zorbpong_win"), 1);
    EXPECT_EQ(Sent("Zorbpong_lose"), 0);

    ASSERT_TRUE(Tap("ContinuePlay"));
    EXPECT_FALSE(Shown("_deathMenuReward"));
    EXPECT_TRUE(Shown("_pauseButton"));
    EXPECT_TRUE(Shown("_miniGameCanvasScore"));
    EXPECT_EQ(menu->_backgroundMusicAudioSource->volume(), DeathMenuController::kMusicVolume);
    EXPECT_EQ(menu->Gems, 2);  // the earnings stay pending for the next sets
}

TEST_F(PongMenuTest, ALostPlayOffersAgainInsteadOfContinue) {
    EndSet(true);
    engine.RunSeconds(4.1);
    EXPECT_TRUE(AgainShown());
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Sent("Zorbpong_lose"), 1);
}

TEST_F(PongMenuTest, AfterAMultiplicationLaterSetsGoStraightToTheResultPanel) {
    menu->Gems = 1;
    EndSet(false);
    ASSERT_TRUE(Tap("ShowReward"));
    engine.RunSeconds(0.3);
    ads->Reward();
    engine.RunSeconds(0.1);
    ASSERT_TRUE(menu->IsRewardApply());
    ASSERT_TRUE(Tap("ContinuePlay"));  // the result panel's
    EXPECT_FALSE(Shown("_deathMenuDefault"));

    EndSet(true);
    EXPECT_FALSE(Shown("_deathMenuReward"));
    EXPECT_TRUE(Shown("_deathMenuDefault"));
    EXPECT_TRUE(Shown("_legacyDeathMenuRestartButton"));
    EXPECT_FALSE(Shown("_legacyDeathMenuContinueButton"));
}

TEST_F(PongMenuTest, EveryFifthEndOfAPlayShowsAnInterstitial) {
    for (int set = 1; set <= 5; ++set) {
        EndSet(false);
        EXPECT_EQ(ads->interstitialsShown, set == 5 ? 1 : 0) << set;
        menu->ContinuePlay();
    }
}

}  // namespace
}  // namespace frame_test
