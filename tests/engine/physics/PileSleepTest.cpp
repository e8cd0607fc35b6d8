// A pile whose bodies only jitter on the spot falls asleep as one group; one that really moves, or
// touches something that does or that may not sleep, stays awake.
#include "engine/physics/PileSleep.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

constexpr float kStep = 0.02f;

// A floor and a row of touching boxes standing on it.
struct Row {
    b2World world{{0.0f, -9.81f}};
    std::vector<b2Body*> boxes;
    explicit Row(int n) {
        b2BodyDef floorDef;
        b2Body* floor = world.CreateBody(&floorDef);
        b2PolygonShape ground;
        ground.SetAsBox(50, 0.5f, {0, -0.5f}, 0);
        floor->CreateFixture(&ground, 0);
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {static_cast<float>(i) * 1.0f, 0.5f};
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.5f, 0.5f);
            b->CreateFixture(&box, 1.0f)->SetFriction(0.6f);
            boxes.push_back(b);
        }
    }
    int Awake() const {
        int n = 0;
        for (const b2Body* b : boxes) n += b->IsAwake() ? 1 : 0;
        return n;
    }
};

// `shake` runs before every step: what keeps Box2D's own sleep away.
int AwakeAfter(Row& row, PileSleep* sleep, int steps, void (*shake)(Row&, int)) {
    for (int i = 0; i < steps; ++i) {
        shake(row, i);
        row.world.Step(kStep, 8, 3);
        if (sleep != nullptr) sleep->AfterStep(row.world, kStep);
    }
    return row.Awake();
}

// A spin that flips every step while the box is awake, as a solver that does not converge leaves
// it: fast enough for Box2D's tolerance, going nowhere.
void Jitter(Row& row, int i) {
    if (row.boxes[1]->IsAwake()) row.boxes[1]->SetAngularVelocity(i % 2 == 0 ? 0.4f : -0.4f);
}

TEST(PileSleep, BodiesJitteringOnTheSpotSleepAsOneGroup) {
    Row alone(4);
    EXPECT_EQ(AwakeAfter(alone, nullptr, 200, Jitter), 4) << "Box2D alone keeps them awake";
    Row row(4);
    PileSleep sleep;
    EXPECT_EQ(AwakeAfter(row, &sleep, 200, Jitter), 0);
}

TEST(PileSleep, AGroupWithABodyThatReallyMovesStaysAwake) {
    Row row(4);
    PileSleep sleep;
    // The first box is pushed steadily into the row: the row travels, and none of it sleeps.
    const int awake = AwakeAfter(row, &sleep, 200, [](Row& r, int i) {
        Jitter(r, i);
        r.boxes[0]->SetLinearVelocity({0.2f, r.boxes[0]->GetLinearVelocity().y});
    });
    EXPECT_EQ(awake, 4);
}

TEST(PileSleep, AGroupWithABodyThatMayNotSleepStaysAwake) {
    Row row(4);
    row.boxes[3]->SetSleepingAllowed(false);
    PileSleep sleep;
    EXPECT_EQ(AwakeAfter(row, &sleep, 200, Jitter), 4);
}

}  // namespace
}  // namespace zv
