/*
 * Runs looping tweens on the fixture's 1/64 s frames and compares the value at chosen moments with
 * what the loop type should give. The tests cover finite loops played to the end, loops cut short
 * by Complete, endless loops and a delay in front of the loops. Times are sums of whole frames, so
 * a check can sit right on a loop boundary.
 */
#include "TweenFixture.h"

#include "engine/tween/Tween.h"

#include <vector>

namespace zv {
namespace {

using TweenLoops = TweenFixture;

struct LoopCase {
    LoopType type;
    const char* name;
    // x at 0.25 s (end of loop 1), 0.375 s (half-way through loop 2), 0.5 s and 0.75 s (the end).
    float at[4];
};

// Three linear loops from 0 to 1. A boundary already belongs to the next loop, so Restart shows 0
// at 0.25 s, yet the end of the last loop keeps its 1. Incremental adds the full distance per
// finished loop: 1 + 0.5 at 0.375 s.
TEST_F(TweenLoops, ValuesAtLoopBoundaries) {
    const LoopCase cases[] = {
        {LoopType::Restart, "Restart", {0.0f, 0.5f, 0.0f, 1.0f}},
        {LoopType::Yoyo, "Yoyo", {1.0f, 0.5f, 0.0f, 1.0f}},
        {LoopType::Incremental, "Incremental", {1.0f, 1.5f, 2.0f, 3.0f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        int completes = 0;
        Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] {
            ++completes;
        });
        const double times[] = {0.25, 0.375, 0.5, 0.75};
        double now = 0;
        for (int i = 0; i < 4; ++i) {
            // RunSeconds takes a length, not a point in time, so the steps are 0.25, 0.125, 0.125
            // and 0.25 s.
            RunSeconds(times[i] - now);
            now = times[i];
            EXPECT_FLOAT_EQ(t->localPosition().x, c.at[i]) << "at " << now << " s";
        }
        EXPECT_EQ(completes, 1);
    }
}

struct CompleteCase {
    const char* name;
    LoopType type;
    int loops;
    float expected;
};

TEST_F(TweenLoops, CompleteJumpsToTheEndOfTheLastLoop) {
    const CompleteCase cases[] = {
        {"Restart2", LoopType::Restart, 2, 4.0f},
        {"Yoyo2", LoopType::Yoyo, 2, 1.0f},  // an even number of yoyo loops ends where it began
        {"Yoyo3", LoopType::Yoyo, 3, 4.0f},
        {"Incremental3", LoopType::Incremental, 3, 10.0f},
    };
    for (const CompleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        // A start other than 0 tells distance from end value: Incremental with three loops gives 1
        // + 3 * (4 - 1) = 10, not 12.
        t->SetLocalPosition({1, 0, 0});
        int completes = 0;
        TweenHandle h =
            Tween::LocalMoveX(t, 4, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        RunSeconds(0.25);
        h.Complete();
        EXPECT_EQ(t->localPosition().x, c.expected);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenLoops, EndlessLoopsRunUntilKilledOrCompleted) {
    // The legendary spin: 180 degrees more every 5 seconds, for ever.
    Transform* spin = MakeTransform();
    TweenHandle endless = Tween::LocalRotate(spin, {0, 0, 180}, 0.5f)
                              .SetRelative()
                              .SetEase(Ease::Linear)
                              .SetLoops(-1, LoopType::Incremental);
    Transform* pulse = MakeTransform();
    TweenHandle yoyo = Tween::Scale(pulse, 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    RunSeconds(2.5);
    EXPECT_TRUE(endless.IsPlaying());
    // Five loops of 180 degrees; the angle is not wrapped at 360.
    EXPECT_FLOAT_EQ(spin->localEulerAngles().z, 900.0f);
    EXPECT_FLOAT_EQ(pulse->localScale().x, 1.2f);  // five half-cycles: out
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(pulse->localScale().x, 1.1f);  // on the way back

    // Completing an endless tween finishes its current loop.
    int completes = 0;
    yoyo.OnComplete([&] { ++completes; }).Complete();
    // The sixth loop was running back, so its end is the start scale, 1.
    EXPECT_EQ(pulse->localScale().x, 1.0f);
    EXPECT_EQ(completes, 1);
    endless.Kill();
    RunSeconds(0.5);
    // 900 plus the 90 degrees turned in the 0.25 s before Kill; the time after it adds nothing.
    EXPECT_FLOAT_EQ(spin->localEulerAngles().z, 990.0f);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(TweenLoops, DelayComesOnlyBeforeTheFirstLoop) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Restart);
    RunSeconds(0.5);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    RunSeconds(0.375);
    // 0.875 s in: delay 0.5, first loop 0.25, half of the second. A repeated delay would still
    // hold x at 0.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    RunSeconds(0.125);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(ActiveCount(), 0u);
}

}  // namespace
}  // namespace zv
