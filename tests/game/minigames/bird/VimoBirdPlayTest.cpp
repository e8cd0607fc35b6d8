// The bird game played as a player would: kicks from the keyboard and the pointer, points for the
// gaps passed, and the one end of a play.
#include "engine/core/LogCapture.h"
#include "engine/ui/Text.h"
#include "tests/game/minigames/bird/BirdFixture.h"

namespace bird_test {
namespace {

TEST_F(BirdTest, ABotThatFlapsBelowTheGapCentrePassesPipesAndEarnsByTheRules) {
    Open();
    PlayByBot(40.0);
    const int score = zv::Prefs::GetInt("VimoBirdScore");
    EXPECT_FALSE(manager->IsGameOver) << "lost at " << score;
    EXPECT_GE(score, 25);  // of the 27 pairs that reach the flyer in 40 s
    // A gem every tenth point, a coin every other fifth.
    EXPECT_EQ(menu->Gems, score / 10);
    EXPECT_EQ(menu->Coins, (score + 5) / 10);
    EXPECT_EQ(manager->scoreTextMenu->text(), "СЧЕТ: " + std::to_string(score));
    EXPECT_EQ(manager->gemsTextMenu->text(), std::to_string(menu->Gems));
    EXPECT_EQ(manager->coinsTextMenu->text(), std::to_string(menu->Coins));
    // Pairs that left the screen were used again: the pool never grew.
    EXPECT_EQ(spawner->Pooler().PoolList().size(), static_cast<size_t>(SpawnerVimoBird::kPoolSize));
}

TEST_F(BirdTest, APlayerWhoStopsFallsAndThePlayEndsOnceWithEverythingStopped) {
    Open();
    PlayByBot(4.0);
    ASSERT_FALSE(manager->IsGameOver);
    zv::LogCapture log;
    Seconds(3.0);
    ASSERT_TRUE(manager->IsGameOver);
    EXPECT_TRUE(menu->_deathMenuReward->activeInHierarchy());
    EXPECT_FALSE(menu->_miniGameCanvasScore->activeInHierarchy());
    EXPECT_EQ(Sent("Vimobird_lose"), 1);
    EXPECT_EQ(log.Count("The play has ended already"), 0u);

    // The flyer stays where it fell, the pairs and the spawner stop.
    const zv::Vector3 fell = flyer->transform()->position();
    const PipesVimoBird* pair = NextPair();
    ASSERT_NE(pair, nullptr);
    const float pairX = pair->transform()->position().x;
    const int pairs = ActivePairs();
    Seconds(3.0);
    EXPECT_EQ(flyer->transform()->position(), fell);
    EXPECT_EQ(pair->transform()->position().x, pairX);
    EXPECT_EQ(ActivePairs(), pairs);
}

TEST_F(BirdTest, ObstaclesTouchedInOneStepEndThePlayOnceAndNoPointCountsAfterwards) {
    Open();
    PlayByBot(2.8);  // the first pair has come close
    PipesVimoBird* pair = NextPair();
    ASSERT_NE(pair, nullptr);
    // Into the scoring area and both obstacles at once: a flyer far too big for the gap.
    flyer->transform()->SetLocalScale({12.0f, 12.0f, 1.0f});
    flyer->transform()->SetPosition(pair->transform()->position());
    zv::LogCapture log;
    Frames(2);
    EXPECT_TRUE(manager->IsGameOver);
    EXPECT_EQ(Sent("Vimobird_lose"), 1);
    EXPECT_EQ(log.Count("The play has ended already"), 0u);
    EXPECT_EQ(zv::Prefs::GetInt("VimoBirdScore"), 0);
}

TEST_F(BirdTest, AnIdlePlayerLosesBeforeTheFirstPair) {
    Open();
    Seconds(3.0);
    EXPECT_TRUE(manager->IsGameOver);
    EXPECT_EQ(ActivePairs(), 0);
    EXPECT_EQ(Sent("Vimobird_lose"), 1);
}

TEST_F(BirdTest, SpaceAndAClickOnTheFieldKickButAPressOnThePauseButtonDoesNot) {
    Open();
    Seconds(0.3);
    ASSERT_LT(flyer->direction.y, 0.0f);
    Key(zv::KeyCode::Space);
    EXPECT_GT(flyer->direction.y, flyer->strength - 1.0f);
    // A second kick sets the speed again instead of adding to it.
    Key(zv::KeyCode::Space);
    EXPECT_LE(flyer->direction.y, flyer->strength);

    Seconds(0.8);
    const float falling = flyer->direction.y;
    ASSERT_TRUE(Tap("PauseButtonOn"));
    EXPECT_TRUE(menu->_pauseMenu->activeInHierarchy());
    EXPECT_LT(flyer->direction.y, falling + 0.01f) << "the press on the pause button kicked the flyer";
    Key(zv::KeyCode::Space);  // while paused: nothing
    ASSERT_TRUE(Tap("PauseMenuContinueGame"));
    EXPECT_LT(flyer->direction.y, 0.0f);

    // A click on the open field kicks.
    zv::Input::Get().FeedPointer(0, zv::PointerPhase::Down, {540, 700});
    Frames(1);
    zv::Input::Get().FeedPointer(0, zv::PointerPhase::Up, {540, 700});
    Frames(1);
    EXPECT_GT(flyer->direction.y, flyer->strength - 1.0f);
}

TEST_F(BirdTest, TheFirstVisitWaitsOnTheHelpWithTheFlyerHiddenAndItsStartBeginsThePlay) {
    Open(false);
    Seconds(2.0);
    EXPECT_TRUE(menu->_infoPanel->activeInHierarchy());
    EXPECT_FALSE(manager->bird->activeInHierarchy());
    EXPECT_EQ(zv::Time::timeScale(), 0.0f);
    EXPECT_EQ(ActivePairs(), 0);

    ASSERT_TRUE(Tap("CloseInfoMenu"));
    EXPECT_FALSE(menu->_infoPanel->activeInHierarchy());
    EXPECT_TRUE(manager->bird->activeInHierarchy());
    EXPECT_TRUE(flyer->enabled());
    EXPECT_TRUE(menu->_pauseButton->activeInHierarchy());
    EXPECT_EQ(zv::Time::timeScale(), 1.0f);
    EXPECT_NEAR(FlyerY(), 0.0f, 0.05f);
    PlayByBot(3.0);
    EXPECT_FALSE(manager->IsGameOver);
    EXPECT_GT(ActivePairs(), 0);
}

TEST_F(BirdTest, PlayWithPairsInFlightSendsThemBackToThePoolWhichHandsThemOutAgain) {
    Open();
    PlayByBot(6.0);
    ASSERT_GE(ActivePairs(), 2);
    manager->Play();
    EXPECT_EQ(ActivePairs(), 0);
    ASSERT_EQ(spawner->Pooler().PoolList().size(), static_cast<size_t>(SpawnerVimoBird::kPoolSize));
    Seconds(spawner->spawnRate);
    EXPECT_EQ(ActivePairs(), 1);
    EXPECT_TRUE(spawner->Pooler().PoolList()[0]->gameObject()->activeSelf());
    EXPECT_EQ(spawner->Pooler().PoolList().size(), static_cast<size_t>(SpawnerVimoBird::kPoolSize));
}

TEST_F(BirdTest, ANewBestIsStoredOnlyWhenTheGameIsEnteredAgain) {
    zv::Prefs::SetInt("VimoBirdScore", 7);
    zv::Prefs::SetInt("VimoBirdBestScore", 3);
    Open();
    EXPECT_EQ(zv::Prefs::GetInt("VimoBirdBestScore"), 7);
    EXPECT_EQ(manager->bestScoreTextMenu->text(), "Рекорд: 7");
    EXPECT_EQ(zv::Prefs::GetInt("VimoBirdScore"), 0);

    // A pair reaches the flyer every 1.4 s: 16 s of play beat 7.
    PlayByBot(16.0);
    ASSERT_GT(zv::Prefs::GetInt("VimoBirdScore"), 7);
    const int record = zv::Prefs::GetInt("VimoBirdScore");
    EXPECT_EQ(zv::Prefs::GetInt("VimoBirdBestScore"), 7);
    EXPECT_EQ(manager->bestScoreTextMenu->text(), "Рекорд: 7");

    Open();
    EXPECT_EQ(zv::Prefs::GetInt("VimoBirdBestScore"), record);
    EXPECT_EQ(manager->bestScoreTextMenu->text(), "Рекорд: " + std::to_string(record));
}

}  // namespace
}  // namespace bird_test
