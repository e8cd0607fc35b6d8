// The runner played as a player would: jumps from the keyboard, cars to clear, pickups, the
// score clock and the road that never ends.
#include "engine/ui/Text.h"
#include "tests/game/minigames/runner/RunnerFixture.h"

#include <cmath>
#include <map>

namespace runner_test {
namespace {

TEST_F(RunnerTest, ABotThatJumpsTheCarsRunsAMinuteScoringAndPickingUp) {
    Open();
    PlayByBot(60.0);
    EXPECT_FALSE(player->IsGameOver());
    // A point every 3.5 s, and the best follows it to the last point.
    EXPECT_EQ(zv::Prefs::GetInt("MiniGame2Score"), 17);
    EXPECT_EQ(zv::Prefs::GetInt("MiniGame2BestScore"), 17);
    EXPECT_EQ(player->scoreTextMenu->text(), "СЧЕТ: 17");
    EXPECT_GT(menu->Gems + menu->Coins, 0);
    EXPECT_EQ(player->gemsTextMenu->text(), std::to_string(menu->Gems));
    EXPECT_EQ(player->coinsTextMenu->text(), std::to_string(menu->Coins));
    EXPECT_NEAR(PlayerX(), -2.5f, 1e-3f);  // it runs on the spot
}

TEST_F(RunnerTest, TenMinutesOfRoadWithoutAGapFromBoundedPoolsAndFairDraws) {
    Open();
    std::map<int, int> carsAt;  // by spawn point
    int spawns = 0, gems = 0, coins = 0;
    std::vector<bool> carWas(4, false), gemWas(4, false), coinWas(4, false);
    const auto arrivals = [](const auto& pool, std::vector<bool>& was, auto&& onArrival) {
        const auto& list = pool.PoolList();
        was.resize(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) {
            const bool active = list[i]->gameObject()->activeSelf();
            if (active && !was[i]) onArrival(*list[i]);
            was[i] = active;
        }
    };
    int gaps = 0;
    PlayByBot(600.0, [&] {
        const std::vector<Run::Road*> roads = Active(controller->RoadPooler());
        // The pieces join end to end and cover the screen.
        for (size_t i = 1; i < roads.size(); ++i)
            if (std::fabs(roads[i]->LeftBorder->position().x - roads[i - 1]->RightBorder->position().x) >
                1e-3f)
                ++gaps;
        if (roads.empty() || roads.front()->LeftBorder->position().x > -4.5f ||
            roads.back()->RightBorder->position().x < 4.5f)
            ++gaps;
        arrivals(controller->CarPooler(), carWas, [&](const Run::Car& car) {
            ++spawns;
            ++carsAt[car.transform()->position().x < 9.0f ? 0 : 1];
        });
        arrivals(controller->GemPooler(), gemWas, [&](const Run::Gem&) { ++gems; });
        arrivals(controller->CoinPooler(), coinWas, [&](const Run::Coin&) { ++coins; });
    });
    ASSERT_FALSE(player->IsGameOver()) << "lost after " << spawns << " cars";
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(controller->RoadPooler().PoolList().size(), 2u);
    EXPECT_LE(controller->CarPooler().PoolList().size(), 2u);
    EXPECT_LE(controller->GemPooler().PoolList().size(), 2u);
    EXPECT_LE(controller->CoinPooler().PoolList().size(), 2u);
    // A car every 4 s, at either spawn point; a third alone, a third with a gem, a third with a coin.
    EXPECT_EQ(spawns, 150);
    EXPECT_GT(carsAt[0], 50);
    EXPECT_GT(carsAt[1], 50);
    EXPECT_GT(gems, 30);
    EXPECT_GT(coins, 30);
    EXPECT_GT(spawns - gems - coins, 30);
}

TEST_F(RunnerTest, ATwiceJumpingPlayerCannotJumpAThirdTimeUntilItLands) {
    Open();
    Seconds(0.2);
    Key(zv::KeyCode::Space);
    EXPECT_GT(body->velocity().y, 5.0f);
    Seconds(0.4);
    const float beforeSecond = body->velocity().y;
    Key(zv::KeyCode::UpArrow);  // the second, in the air
    EXPECT_NEAR(body->velocity().y, beforeSecond + 6.0f, 0.5f);
    Seconds(0.1);
    const float beforeThird = body->velocity().y;
    Key(zv::KeyCode::Space);  // the third: nothing
    EXPECT_LT(body->velocity().y, beforeThird);
    Seconds(2.0);
    ASSERT_TRUE(player->isGround);
    Key(zv::KeyCode::Space);
    EXPECT_GT(body->velocity().y, 5.0f);
}

TEST_F(RunnerTest, ARoadMetWhileStillRisingIsNoLanding) {
    Open();
    Seconds(0.2);
    Key(zv::KeyCode::Space);
    ASSERT_GT(body->velocity().y, 4.0f);
    // A piece of road brought up under the rising feet, as the next piece meets a jump just begun.
    auto& roads = const_cast<Run::RoadController::Pool<Run::Road>&>(controller->RoadPooler());
    Run::Road* road = roads.GetFreeObject(false);
    road->transform()->SetPosition(body->position() - zv::Vector2{1.0f, 0.0f});
    road->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FALSE(player->isGround);
    EXPECT_FALSE(player->doubleJump);
    road->gameObject()->SetActive(false);
    Seconds(1.5);
    EXPECT_TRUE(player->isGround);  // a true landing
}

TEST_F(RunnerTest, AnIdlePlayerRunsIntoTheFirstCarAndTheWorldStops) {
    Open();
    Seconds(4.0);
    ASSERT_TRUE(player->IsGameOver());
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_FALSE(menu->_miniGameCanvasScore->activeInHierarchy());
    EXPECT_TRUE(menu->_deathMenuReward->activeInHierarchy());
    EXPECT_EQ(Sent("Zorberun_lose"), 1);
    EXPECT_EQ(Sent("Zorberun_gems: 0"), 1);
    // The world's controller is gone: nothing moves or spawns, the clock stops.
    const zv::GameObject* world = zv::GameObject::Find("RoadController");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetComponent<Run::RoadController>(), nullptr);
    const zv::Vector3 at = world->transform()->position();
    const int score = zv::Prefs::GetInt("MiniGame2Score");
    Seconds(5.0);
    EXPECT_EQ(world->transform()->position(), at);
    EXPECT_EQ(zv::Prefs::GetInt("MiniGame2Score"), score);
}

TEST_F(RunnerTest, ACarTouchedInMidAirEndsThePlayAndWhatIsTouchedWithItCountsNothing) {
    Open();
    Key(zv::KeyCode::Space);
    Seconds(0.2);
    ASSERT_GT(body->position().y, -3.9f);  // well off the road
    // A car and a coin made after it arrive on the character in the same step.
    auto& cars = const_cast<Run::RoadController::Pool<Run::Car>&>(controller->CarPooler());
    auto& coinPool = const_cast<Run::RoadController::Pool<Run::Coin>&>(controller->CoinPooler());
    while (coinPool.PoolList().size() <= 2) coinPool.GetFreeObject(true);
    Run::Coin* coin = coinPool.GetFreeObject(false);
    Run::Car* car = cars.GetFreeObject(false);
    for (zv::Component* item : {static_cast<zv::Component*>(car), static_cast<zv::Component*>(coin)}) {
        item->transform()->SetPosition(body->position() + zv::Vector2{0.0f, 0.5f});
        item->gameObject()->SetActive(true);
    }
    Frames(2);
    EXPECT_TRUE(player->IsGameOver());
    EXPECT_EQ(menu->Coins, 0);
    EXPECT_EQ(Sent("Zorberun_lose"), 1);
}

TEST_F(RunnerTest, AGemAndACoinOnTheWayGiveOneEachAndPointsGiveNone) {
    Open();
    auto& gems = const_cast<Run::RoadController::Pool<Run::Gem>&>(controller->GemPooler());
    auto& coins = const_cast<Run::RoadController::Pool<Run::Coin>&>(controller->CoinPooler());
    const zv::Vector2 road{PlayerX(), body->position().y + 0.5f};
    int i = 0;
    for (zv::Component* item : {static_cast<zv::Component*>(gems.GetFreeObject(false)),
                                static_cast<zv::Component*>(coins.GetFreeObject(false))}) {
        item->transform()->SetPosition(road + zv::Vector2{1.0f + static_cast<float>(i++), 0.0f});
        item->gameObject()->SetActive(true);
    }
    Seconds(1.0);
    EXPECT_EQ(menu->Gems, 1);
    EXPECT_EQ(menu->Coins, 1);
    EXPECT_EQ(player->gemsTextMenu->text(), "1");
    EXPECT_EQ(player->coinsTextMenu->text(), "1");
    PlayByBot(8.0);
    EXPECT_EQ(zv::Prefs::GetInt("MiniGame2Score"), 2);
    EXPECT_LE(menu->Gems + menu->Coins, 2 + 2);  // only what the road brought since
}

TEST_F(RunnerTest, TheBestFollowsTheScoreUnlessItWasHigher) {
    const struct { int before, after; } cases[] = {{0, 5}, {9, 9}};
    for (const auto& c : cases) {
        zv::Prefs::SetInt("MiniGame2BestScore", c.before);
        Open();
        EXPECT_EQ(player->bestScoreTextMenu->text(), "Рекорд: " + std::to_string(c.before));
        PlayByBot(17.6);  // five points
        ASSERT_EQ(zv::Prefs::GetInt("MiniGame2Score"), 5);
        EXPECT_EQ(zv::Prefs::GetInt("MiniGame2BestScore"), c.after) << c.before;
    }
}

}  // namespace
}  // namespace runner_test
