// Entering a mini-game, its help, pause, and the end of a play.
#include "engine/core/LogCapture.h"
#include "game/art/SoundKit.h"
#include "tests/game/minigames/frame/FrameFixture.h"

namespace frame_test {
namespace {

using zv::Time;

// A game's own frame component.
class GameFrame : public zv::Component {};

// Each game is entered twice. Open() with seenBefore false writes 0 under the game's first-play
// key, so the scene shows its help and stores 1 there itself. The second visit calls LoadNow
// directly, because Open() would write the key again and hide whether the first visit had stored
// it.
TEST_F(FrameTest, EveryGameSceneOpensWithItsTuneAndShowsItsHelpOnTheFirstVisitOnly) {
    for (MiniGameType type : kAllGames) {
        SCOPED_TRACE(MiniGameOf(type).scene);
        DeathMenuController& first = Open(type, false);
        EXPECT_EQ(ActiveScene(), MiniGameOf(type).scene);
        EXPECT_EQ(first._miniGameType, type);
        EXPECT_EQ(first.MiniGameScoreKey(), MiniGameOf(type).scoreKey);
        const zv::AudioSource* music = first._backgroundMusicAudioSource.Get();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->clip(), game::art::SoundKit::Shared().GameTune(MenuIndexOf(type)));
        EXPECT_TRUE(music->isPlaying());
        EXPECT_TRUE(first.IsFirstPlay());
        EXPECT_TRUE(Shown("_infoPanel"));
        EXPECT_FALSE(Shown("_pauseButton"));
        // Pong's first round, laid out at once, shows its score behind the help.
        EXPECT_EQ(Shown("_miniGameCanvasScore"), type == MiniGameType::ZorbPong);
        // Time stands still behind the help, so a play cannot begin before the player has closed
        // it.
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(zv::Prefs::GetInt(MiniGameOf(type).firstPlayKey), 1);

        engine.Scenes().LoadNow(MiniGameOf(type).scene);  // the next visit
        engine.RunFrames(1);
        // The load has replaced the scene, so the controller is looked up again; `first` belongs
        // to the previous load and must not be used from here on.
        menu = zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
        EXPECT_FALSE(menu->IsFirstPlay());
        EXPECT_FALSE(Shown("_infoPanel"));
        EXPECT_TRUE(Shown("_pauseButton"));
        EXPECT_TRUE(Shown("_miniGameCanvasScore"));
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

// The switch is a string preference, "True" or "False", and not a number. Each value is written
// before Open(), so that the newly loaded scene finds it when it sets up its music.
TEST_F(FrameTest, TheMainMenusMusicSwitchSilencesTheGamesToo) {
    zv::Prefs::SetString("Music", "False");
    EXPECT_TRUE(Open(MiniGameType::ZorbPong)._backgroundMusicAudioSource->mute());
    zv::Prefs::SetString("Music", "True");
    EXPECT_FALSE(Open(MiniGameType::ZorbPong)._backgroundMusicAudioSource->mute());
}

// Follows one play through help, play, pause and play again. The buttons have to answer while the
// time scale is 0, or neither the help nor the pause menu could be left. The score and the pause
// button hide together under the pause menu and return together.
TEST_F(FrameTest, TheHelpStartsThePlayAndPauseStopsTimeAndMusicUntilResumed) {
    Open(MiniGameType::ZorbRun, false);
    ASSERT_TRUE(Tap("CloseInfoMenu"));
    EXPECT_FALSE(Shown("_infoPanel"));
    EXPECT_TRUE(Shown("_miniGameCanvasScore"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(Tap("PauseButtonOn"));
    EXPECT_TRUE(Shown("_pauseMenu"));
    EXPECT_FALSE(Shown("_pauseButton"));
    EXPECT_FALSE(Shown("_miniGameCanvasScore"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(menu->_backgroundMusicAudioSource->isPlaying());
    ASSERT_TRUE(Tap("PauseMenuContinueGame"));
    EXPECT_FALSE(Shown("_pauseMenu"));
    EXPECT_TRUE(Shown("_pauseButton"));
    EXPECT_TRUE(Shown("_miniGameCanvasScore"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(menu->_backgroundMusicAudioSource->isPlaying());
}

// Return stands for closing the help, Escape for pausing and P for resuming.
TEST_F(FrameTest, KeysPressTheButtonsTheyStandForAndGoingToTheBackgroundPauses) {
    Open(MiniGameType::ZorbMan, false);
    Key(zv::KeyCode::Return);
    EXPECT_FALSE(Shown("_infoPanel"));
    Key(zv::KeyCode::Escape);
    EXPECT_TRUE(Shown("_pauseMenu"));
    Key(zv::KeyCode::P);
    EXPECT_FALSE(Shown("_pauseMenu"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Going to the background and coming back leaves the pause menu open with time at 0: the
    // return alone does not resume the play, the player has to.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_TRUE(Shown("_pauseMenu"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Key(zv::KeyCode::F9);  // a developer's end of the play
    EXPECT_TRUE(Shown("_deathMenuReward"));
}

// The jump game and the maze are both run because they differ in what they report: with 3 gems and
// 7 coins pending, both report the gems, but the maze sends no coin event although its panel shows
// the 7.
TEST_F(FrameTest, AGameOverOpensTheRewardPanelAndReportsThePlayOnce) {
    for (MiniGameType type : {MiniGameType::ZorbJump, MiniGameType::ZorbMan}) {
        SCOPED_TRACE(MiniGameOf(type).scene);
        Open(type);
        // Written after the scene has opened, so the 42 on the panel shows that the score is taken
        // from the preferences at the end of the play.
        zv::Prefs::SetInt(MiniGameOf(type).scoreKey, 42);
        const std::string prefix = MiniGameOf(type).analyticsPrefix;
        // The count is read before the play ends, and the checks below look for exactly one more.
        const long lost = Sent(prefix + "lose");
        GameOver(3, 7);
        EXPECT_TRUE(Shown("_deathMenuReward"));
        EXPECT_FALSE(Shown("_pauseButton"));
        EXPECT_EQ(TextOf("_scoreDeathMenu"), "СЧЕТ: 42");
        EXPECT_EQ(TextOf("_gemsDeathMenu"), "3");
        EXPECT_EQ(TextOf("_coinsDeathMenu"), "7");
        EXPECT_EQ(menu->_backgroundMusicAudioSource->volume(), DeathMenuController::kDeathMenuMusicVolume);
        EXPECT_EQ(Sent(prefix + "lose"), lost + 1);
        EXPECT_GE(Sent(prefix + "gems: 3"), 1);
        // The maze pays no coins and says nothing of them.
        EXPECT_EQ(Sent(prefix + "monet: 7") > 0, type != MiniGameType::ZorbMan);

        menu->EndPlay();  // a second end of the same play
        EXPECT_EQ(Sent(prefix + "lose"), lost + 1);
    }
}

// Only 50 + 15 = 65 seconds are played, reported as 1 minute. Had the 120 paused seconds counted
// too, the 185 seconds would come to 3 minutes. The frame is opened without the game, since a bird
// left alone that long could end the play itself.
TEST_F(FrameTest, ThePlayTimeCountsOnlyWhileTheGameRuns) {
    OpenFrameOnly(MiniGameType::VimoBird);
    engine.RunSeconds(50.0);
    ASSERT_TRUE(Tap("PauseButtonOn"));
    engine.RunSeconds(120.0);  // paused: does not count
    ASSERT_TRUE(Tap("PauseMenuContinueGame"));
    engine.RunSeconds(15.0);
    GameOver(0, 0);
    EXPECT_EQ(Sent("Vimobird_time: 1 minutes"), 1);
}

// The end is forced while the help is still open and time is stopped. The menu must then run the
// action registered by the game, close the help, show the reward panel and set time going again.
TEST_F(FrameTest, AForcedGameOverClosesTheHelpAndThePauseMenuAndUsesTheGamesOwnEnding) {
    Open(MiniGameType::ZorbJump, false);
    int ended = 0;
    auto* owner = zv::GameObject::Create("CameraFollow")->AddComponent<GameFrame>();
    // The registered action stands in for the plain ending, so it has to call EndPlay() itself;
    // without that call the reward panel would not open.
    menu->SetGameOverAction(owner, [&] {
        ++ended;
        menu->EndPlay();
    });
    ASSERT_TRUE(zv::DebugSwitches::Get().Set("ForceGameOver"));
    engine.RunFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown("_infoPanel"));
    EXPECT_TRUE(Shown("_deathMenuReward"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    zv::LogCapture log;
    // The switch still accepts the request, but the play has ended: the action does not run again
    // and the refusal is logged at once, without a frame in between. The log capture starts just
    // before, so it counts this request alone.
    ASSERT_TRUE(zv::DebugSwitches::Get().Set("ForceGameOver"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("The play is not running"), 1u);
}

}  // namespace
}  // namespace frame_test
