#include "TweenFixture.h"

#include "engine/tween/Tween.h"

#include <algorithm>

namespace zv {
namespace {

using Punch = TweenFixture;

struct Swing {
    float min = 0;
    float max = 0;
    int crossings = 0;  // how often it passed the start value
};

// Samples the z offset from the start every frame until the tween has ended.
Swing Sample(Engine& engine, Transform* t, const TweenHandle& h, float start) {
    Swing s;
    float last = 0;
    while (h.IsActive()) {
        engine.RunFrames(1);
        const float offset = t->localEulerAngles().z - start;
        s.min = std::min(s.min, offset);
        s.max = std::max(s.max, offset);
        if ((last > 1e-3f && offset < -1e-3f) || (last < -1e-3f && offset > 1e-3f)) ++s.crossings;
        if (std::abs(offset) > 1e-3f) last = offset;
    }
    return s;
}

TEST_F(Punch, SwingsOutAndSettlesExactlyOnTheStart) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, 10});
    TweenHandle h = Tween::PunchRotation(t, {0, 0, 60}, 1.0f, 10, 1.0f).SetEase(Ease::Linear);
    const Swing s = Sample(engine, t, h, 10.0f);
    EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 10}));
    // The first swing goes the whole way (frames may fall just beside the turning point).
    EXPECT_GT(s.max, 58.0f);
    EXPECT_LE(s.max, 60.0f);
    EXPECT_LT(s.min, -40.0f);   // elasticity 1: the swing back goes as far past the start
    EXPECT_EQ(s.crossings, 8);  // 10 turns over one second, the first and last from the start
}

TEST_F(Punch, ElasticityAndVibratoShapeTheSwings) {
    Transform* stiff = MakeTransform();
    const Swing noRebound =
        Sample(engine, stiff, Tween::PunchRotation(stiff, {0, 0, 60}, 1.0f, 10, 0.0f), 0.0f);
    EXPECT_GE(noRebound.min, -1e-3f);  // elasticity 0: never past the start
    EXPECT_EQ(noRebound.crossings, 0);

    Transform* slow = MakeTransform();
    const Swing fewer = Sample(
        engine, slow, Tween::PunchRotation(slow, {0, 0, 60}, 1.0f, 4, 1.0f).SetEase(Ease::Linear), 0.0f);
    EXPECT_EQ(fewer.crossings, 2);
    EXPECT_EQ(slow->localEulerAngles().z, 0.0f);
}

TEST_F(Punch, GenericPunchWorksOnAnyVector) {
    Vector3 v{1, 2, 3};
    TweenHandle h = Tween::Punch([&] { return v; }, [&](Vector3 x) { v = x; }, {0.5f, 0, 0}, 0.5f);
    RunSeconds(0.125);
    EXPECT_NE(v, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    RunSeconds(0.5);
    EXPECT_EQ(v, (Vector3{1, 2, 3}));
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace zv
