// Cost of one fixed step of the 2D physics (engine tick of 0.02 s, one step each).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace zv;

std::unique_ptr<Engine> MakeEngine() {
    EngineConfig config;
    config.seed = 1;
    config.frameTime = Time::kDefaultFixedDeltaTime;
    return std::make_unique<Engine>(config);
}

GameObject* StaticBox(Vector2 position, Vector2 size, bool trigger = false) {
    GameObject* go = GameObject::Create("static");
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

// A pile: n dynamic boxes and circles dropped into a 20-unit-wide bin.
void BuildPile(int n) {
    StaticBox({0, -0.5f}, {22, 1});
    // Walls tall enough for the largest pile: pieces that spill over fall for ever and never rest.
    StaticBox({-10.5f, 40}, {1, 80});
    StaticBox({10.5f, 40}, {1, 80});
    constexpr int kColumns = 16;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("piece");
        go->transform()->SetPosition(
            {-9.0f + 1.15f * static_cast<float>(i % kColumns) + 0.1f * static_cast<float>((i / kColumns) % 2),
             1.0f + 1.1f * static_cast<float>(i / kColumns)});
        if (i % 2 == 0) {
            go->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
        } else {
            go->AddComponent<CircleCollider2D>()->SetRadius(0.45f);
        }
        go->AddComponent<Rigidbody2D>();
    }
}

// Runs back and forth along a row with MovePosition, as the maze's player and ghosts do.
class Mover final : public Component {
public:
    explicit Mover(float row) : row_(row) {}
    void FixedUpdate() override {
        x_ += direction_ * 8.0f * Time::fixedDeltaTime();
        if (std::fabs(x_) > 12.0f) direction_ = -direction_;
        GetComponent<Rigidbody2D>()->MovePosition({x_, row_});
    }
    void OnTriggerEnter2D(Collider2D*) override { ++eaten; }
    int eaten = 0;

private:
    float row_;
    float x_ = 0.0f;
    float direction_ = 1.0f;
};

// A maze-like board: n small static trigger pellets on a 1-unit grid and 4 kinematic movers.
void BuildBoard(int n) {
    constexpr int kColumns = 25;
    for (int i = 0; i < n; ++i) {
        StaticBox({-12.0f + static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)},
                  {0.25f, 0.25f}, true);
    }
    const int rows = (n + kColumns - 1) / kColumns;
    for (int m = 0; m < 4; ++m) {
        GameObject* go = GameObject::Create("mover");
        const float row = static_cast<float>((m * rows) / 4);
        go->transform()->SetPosition({0, row});
        go->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<Mover>(row);
    }
}

int AwakeBodies() {
    int awake = 0;
    for (const ColliderOutline& o : Physics2D::ColliderOutlines()) awake += o.awake ? 1 : 0;
    return awake;
}

// Steps after `warmupSteps` (or, with `untilAsleep`, once every body sleeps: at most that many).
template <void (*Build)(int)>
void StepCost(benchmark::State& state, int warmupSteps, bool untilAsleep = false) {
    auto engine = MakeEngine();
    Build(static_cast<int>(state.range(0)));
    int warmed = 0;
    for (; warmed < warmupSteps && !(untilAsleep && warmed % 50 == 0 && warmed > 0 && AwakeBodies() == 0);
         ++warmed)
        engine->Tick(Time::kDefaultFixedDeltaTime);
    for (auto _ : state) engine->Tick(Time::kDefaultFixedDeltaTime);
    state.counters["bodies"] = static_cast<double>(state.range(0));
    state.counters["awake"] = AwakeBodies();
    if (untilAsleep) state.counters["settled_s"] = static_cast<double>(warmed) * Time::kDefaultFixedDeltaTime;
}

// The first 6 s: the pieces fall, land and settle.
void BM_PileForming(benchmark::State& state) {
    StepCost<BuildPile>(state, 0);
}
// Once the pile rests: every piece asleep (at most 120 s). The 800-piece pile, half of it round
// pieces that roll, is still compacting at 20 s (a quarter of it moves more than 0.02 units every
// half second) and rests within a minute.
void BM_PileAtRest(benchmark::State& state) {
    StepCost<BuildPile>(state, 6000, true);
}
void BM_TriggerBoard(benchmark::State& state) {
    StepCost<BuildBoard>(state, 10);
}

BENCHMARK(BM_PileForming)->Arg(50)->Arg(800)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PileAtRest)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerBoard)->Arg(50)->Arg(250)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
