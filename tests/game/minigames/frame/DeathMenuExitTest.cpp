// Leaving a mini-game: home or again, crediting once and saving at once, and advertisements that
// answer too late.
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "tests/game/minigames/frame/FrameFixture.h"

namespace frame_test {
namespace {

// A lost runner play with 3 gems and 7 coins pending, its ways out shown.
class ExitTest : public FrameTest {
protected:
    ExitTest() {
        Open(MiniGameType::ZorbRun);
        GameOver(3, 7);
        engine.RunSeconds(4.1);
    }
    void Settle(const std::string& scene) {
        ASSERT_TRUE(engine.RunUntil([&] { return ActiveScene() == scene; }, 30)) << ActiveScene();
        engine.RunFrames(2);
    }
};

TEST_F(ExitTest, HomeCreditsTheEarningsAndTheirTotalsOnceAndTheFileHasThemAtOnce) {
    // What the screen shows right after the press, before the main menu replaces it.
    bool loading = false, panel = true;
    zv::ObjectFinder::Find("MainMenuButton(true)")->GetComponent<zv::Button>()->onClick.Add([&] {
        loading = Shown("_loadingScreen");
        panel = Shown("_deathMenuReward");
        menu->MainMenuButton(true);  // pressed again while the menu loads
        menu->RepeatLevel(true);
    });
    ASSERT_TRUE(Tap("MainMenuButton(true)"));
    EXPECT_TRUE(loading);
    EXPECT_FALSE(panel);
    EXPECT_EQ(data->Gems(), 3);
    EXPECT_EQ(data->Coins(), 7);
    EXPECT_EQ(data->TotalNumberOfGems(), 3);
    EXPECT_EQ(data->TotalNumberOfCoins(), 7);
    const std::string file = ProfileFile();
    EXPECT_NE(file.find("\"Gems\": 3"), std::string::npos) << file;
    EXPECT_NE(file.find("\"Coins\": 7"), std::string::npos) << file;
    Settle("SampleScene");
    EXPECT_EQ(data->Gems(), 3);
    EXPECT_EQ(zv::Time::timeScale(), 1.0f);
}

TEST_F(ExitTest, AgainCreditsAndReloadsTheSameGame) {
    zv::ObjectFinder::Find("RepeatLevel(true)")->GetComponent<zv::Button>()->onClick.Add([this] {
        menu->RepeatLevel(true);  // pressed again while the game loads again
        menu->MainMenuButton(true);
    });
    ASSERT_TRUE(Tap("RepeatLevel(true)"));
    Settle("ZorbRun");
    EXPECT_EQ(data->Coins(), 7);
    const DeathMenuController* fresh =
        zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
    EXPECT_EQ(fresh->Coins, 0);
    EXPECT_FALSE(fresh->IsRewardApply());
}

TEST_F(FrameTest, LeavingFromThePauseMenuDropsTheEarnings) {
    Open(MiniGameType::ZorbRun);
    menu->AddGems(4);
    ASSERT_TRUE(Tap("PauseButtonOn"));
    ASSERT_TRUE(Tap("MainMenuButton(false)"));
    ASSERT_TRUE(engine.RunUntil([&] { return ActiveScene() == "SampleScene"; }, 30));
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_EQ(zv::Time::timeScale(), 1.0f);
}

TEST_F(ExitTest, ARewardThatComesAfterTheEarningsLeftUnmultipliedIsDropped) {
    ASSERT_TRUE(Tap("ShowReward"));
    engine.RunSeconds(0.3);
    ASSERT_EQ(ads->rewardedShown, 1);
    ASSERT_TRUE(Tap("MainMenuButton(true)"));
    ads->Reward();  // while the main menu loads
    EXPECT_EQ(data->Gems(), 3);
    Settle("SampleScene");
    zv::LogCapture log;
    ads->Reward();  // once the scene has gone
    EXPECT_EQ(log.Count("after its scene had gone: dropped"), 1u);
    EXPECT_EQ(data->Gems(), 3);
    EXPECT_EQ(data->Coins(), 7);
}

}  // namespace
}  // namespace frame_test
