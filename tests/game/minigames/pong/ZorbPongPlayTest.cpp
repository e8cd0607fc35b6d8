// Pong played as a player would: a finger drags the paddle, rounds, sets and the lost play.
#include "engine/ui/Text.h"
#include "tests/game/minigames/pong/PongFixture.h"

#include <cmath>

namespace pong_test {
namespace {

TEST_F(PongTest, AFingerThatTracksTheBallWinsASetAndTheSetGoesOnAfterContinue) {
    Open();
    // The 300 s are only a ceiling: tracking stops as soon as either death menu is up, so the
    // assertion that follows tells a finished set from a timeout.
    TrackTheBall(300.0);
    ASSERT_TRUE(PlayOver());
    EXPECT_EQ(manager->playerScore, 10);
    EXPECT_LT(manager->computerScore, 10);
    EXPECT_FALSE(menu->IsGameOver);
    EXPECT_EQ(Sent("Zorbpong_win"), 1);
    EXPECT_EQ(Sent("Zorbpong_lose"), 0);
    // Points 2, 4, 6, 8 and 10: coin, gem, coin, gem, coin; the best follows every point.
    EXPECT_EQ(menu->Gems, 2);
    EXPECT_EQ(menu->Coins, 3);
    EXPECT_EQ(manager->gemsTextMenu->text(), "2");
    EXPECT_EQ(manager->coinsTextMenu->text(), "3");
    EXPECT_EQ(zv::Prefs::GetInt("ZorbPongBestScore"), 10);
    EXPECT_EQ(manager->playerScoreText->text(), "10");
    EXPECT_FALSE(manager->ball_obj->activeInHierarchy());

    Seconds(4.1);
    // The button on offer tells the outcomes apart: continue after a won set, restart after a lost
    // play.
    EXPECT_TRUE(Shown("_deathMenuContinueButton"));
    EXPECT_FALSE(Shown("_restartButtonDeathMenu"));
    ASSERT_TRUE(Tap("ContinuePlay"));
    // Both scores carry over; a new round flies from the centre.
    EXPECT_TRUE(manager->ball_obj->activeInHierarchy());
    // TrackTheBall stops on this same condition, so a menu still up here would cut the second set
    // short.
    EXPECT_FALSE(PlayOver());
    EXPECT_EQ(manager->playerScore, 10);
    // The launch side varies, so only the size of the horizontal speed is compared.
    EXPECT_NEAR(std::fabs(ball->velocity().x), 4.0f, 0.01f);
    TrackTheBall(300.0);
    EXPECT_EQ(manager->playerScore, 20);
    EXPECT_EQ(Sent("Zorbpong_win"), 2);
}

TEST_F(PongTest, AnIdlePlayerLosesAtTheComputersTenthPoint) {
    Open();
    Idle(180.0);
    ASSERT_TRUE(PlayOver());
    EXPECT_EQ(manager->computerScore, 10);
    EXPECT_TRUE(menu->IsGameOver);
    EXPECT_EQ(Sent("Zorbpong_lose"), 1);
    EXPECT_EQ(Sent("Zorbpong_win"), 0);
    EXPECT_FALSE(manager->ball_obj->activeInHierarchy());
    Seconds(4.1);
    EXPECT_TRUE(Shown("_restartButtonDeathMenu"));
    EXPECT_FALSE(Shown("_deathMenuContinueButton"));
}

TEST_F(PongTest, TheComputersTenthPointEndsThePlayEvenWhenThePlayerLeads) {
    Open();
    // A lead of 13 can arise in real play, since the score carries past 10 after a continue. The
    // scores are set directly, and one more computer point takes 9 to 10.
    manager->SetPlayerScore(13);
    manager->SetComputerScore(9);
    manager->ComputerScores();
    Frames(1);
    EXPECT_TRUE(PlayOver());
    EXPECT_TRUE(menu->IsGameOver);
    EXPECT_EQ(Sent("Zorbpong_lose"), 1);
}

TEST_F(PongTest, OnTheFirstVisitTheBallWaitsBehindTheHelpAndLeavesWhenThePlayStarts) {
    // With the seen flag stored as 0, the help panel opens over the field; the other tests store 1
    // and start at once.
    Open(false);
    Seconds(1.0);
    EXPECT_TRUE(menu->_infoPanel->activeInHierarchy());
    EXPECT_EQ(ball->position(), (zv::Vector2{0.0f, 0.0f}));
    ASSERT_TRUE(Tap("CloseInfoMenu"));
    // At 4 units a second the ball is then about 2 units to one side, with nothing touched yet
    // that would change its speed.
    Seconds(0.5);
    EXPECT_NE(ball->position(), (zv::Vector2{0.0f, 0.0f}));
    EXPECT_NEAR(std::fabs(ball->velocity().x), 4.0f, 0.01f);
}

TEST_F(PongTest, EveryLaunchLeavesTheCentreAtASlantAndEverySlantOccurs) {
    Open();
    // Indexed by the signs of the velocity: [0][1] counts launches to the left and upwards.
    int quadrants[2][2] = {};
    for (int round = 0; round < 200; ++round) {
        manager->StartRound();
        const zv::Vector2 v = ball->velocity();
        ASSERT_NEAR(std::fabs(v.x), 4.0f, 1e-4f);
        ASSERT_GE(std::fabs(v.y), 2.0f - 1e-4f);
        ASSERT_LE(std::fabs(v.y), 4.0f + 1e-4f);
        ++quadrants[v.x > 0][v.y > 0];
    }
    // An even spread of 200 launches would put about 50 in each quadrant, so a floor of 20 leaves
    // ample room for chance.
    for (const auto& row : quadrants)
        for (int count : row) EXPECT_GT(count, 20);
}

TEST_F(PongTest, TheBallBouncesAwayFromWhatItHitsAndALittleFaster) {
    Open();
    const struct {
        const char* surface;
        zv::Vector2 from;
        zv::Vector2 velocity;
    } hits[] = {{"the top wall", {0.0f, 4.5f}, {1.0f, 6.0f}},
                {"the bottom wall", {0.0f, -4.5f}, {-1.0f, -6.0f}},
                {"the computer's paddle", {2.5f, 0.0f}, {6.0f, 0.5f}},
                {"the player's paddle", {-2.5f, 0.0f}, {-6.0f, -0.5f}}};
    for (const auto& hit : hits) {
        // StartRound gives the ball its own place and velocity, so the case's values must be set
        // after it.
        manager->StartRound();
        ball->SetPosition(hit.from);
        ball->SetVelocity(hit.velocity);
        const float speed = std::hypot(hit.velocity.x, hit.velocity.y);
        Seconds(0.5);
        const zv::Vector2 v = ball->velocity();
        // Sent back along the axis it came on, the other kept.
        const bool wall = std::fabs(hit.velocity.y) > std::fabs(hit.velocity.x);
        // The larger component is the axis of the hit. For the top wall the ball came with y = 6,
        // so a negative y now makes the product negative.
        const float along = wall ? v.y : v.x;
        const float came = wall ? hit.velocity.y : hit.velocity.x;
        EXPECT_LT(along * came, 0.0f) << hit.surface;
        // The push of 1 on top; a paddle, heavy but not fixed, gives a little.
        EXPECT_GT(std::hypot(v.x, v.y), speed + 0.7f) << hit.surface;
        // The upper bound also rules out a second push within the half second, which would add
        // about 2 in all.
        EXPECT_LT(std::hypot(v.x, v.y), speed + 1.05f) << hit.surface;
    }
}

TEST_F(PongTest, OnlyTheBallScoresAndItIsRelaunchedBeforeThePointCounts) {
    Open();
    zv::GameObject* goal = zv::GameObject::Find("goal_left");
    const zv::Vector3 goalAt = goal->transform()->position();
    // The player's goal pushed onto the player's paddle: a paddle touching a goal is no point.
    goal->transform()->SetPosition({player->position().x, 3.0f, 0.0f});
    // The ball covers only about 1.2 units sideways in this time, too little to reach a goal, so a
    // point could only come from the paddle.
    Seconds(0.3);
    EXPECT_EQ(manager->computerScore, 0);
    EXPECT_EQ(manager->playerScore, 0);
    goal->transform()->SetPosition(goalAt);

    // The ball into the player's goal: the computer's point, the ball back in the centre.
    ball->SetPosition({-4.0f, 5.0f});
    ball->SetVelocity({-10.0f, 0.0f});
    // The loop ends on the very frame the point appears, so the exact centre position below shows
    // the ball was already put back by then.
    for (int i = 0; i < 20 && manager->computerScore == 0; ++i) Frames(1);
    EXPECT_EQ(manager->computerScore, 1);
    EXPECT_EQ(manager->computerScoreText->text(), "1");
    EXPECT_EQ(ball->position(), (zv::Vector2{0.0f, 0.0f}));
    EXPECT_NEAR(std::fabs(ball->velocity().x), 4.0f, 1e-4f);
}

TEST_F(PongTest, ABestIsBroughtUpFromTheLastPlayWhenTheGameIsEntered) {
    // Both values must be stored before Open, because entering the scene compares them: 7 beats 3
    // and becomes the best, and the last score is cleared to 0.
    zv::Prefs::SetInt("ZorbPongScore", 7);
    zv::Prefs::SetInt("ZorbPongBestScore", 3);
    Open();
    EXPECT_EQ(zv::Prefs::GetInt("ZorbPongBestScore"), 7);
    EXPECT_EQ(manager->bestScoreTextMenu->text(), "Рекорд: 7");
    EXPECT_EQ(zv::Prefs::GetInt("ZorbPongScore"), 0);
}

}  // namespace
}  // namespace pong_test
