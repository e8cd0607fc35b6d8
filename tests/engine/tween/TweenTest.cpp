/*
 * Covers single tweens from creation to end: the transform shortcuts, generic getter and setter
 * tweens, delays, pausing, time scale, callbacks and the ways a tween can die. Tests create a
 * tween, advance the engine by whole frames and then read the target, the handle and the callback
 * counters. Tweens belong to the engine and step with its frames, while handles only refer to
 * them, so a handle may be dropped or may outlive its tween. Unless a test sets an ease, the
 * default OutQuad applies, which matters wherever a value is read half-way.
 */
#include "TweenFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace zv {
namespace {

using TweenBasics = TweenFixture;

// One row per shortcut: make creates the tween and read fetches the property it should change. The
// expected value is in the space that read uses, world for position and local for localPosition.
struct ShortcutCase {
    const char* name;
    std::function<TweenHandle(Transform*)> make;
    std::function<Vector3(Transform*)> read;
    Vector3 expected;
};

TEST_F(TweenBasics, ShortcutsReachTheirEndValuesAfterTheDuration) {
    // The parent offset makes world and local positions differ.
    Transform* parent = MakeTransform("parent");
    parent->SetLocalPosition({10, 0, 0});
    const std::vector<ShortcutCase> cases = {
        {"Move",
         [](Transform* t) {
             return Tween::Move(t, {1, 2, 3}, 0.5f);
         },
         &Transform::position,
         {1, 2, 3}},
        {"MoveY", [](Transform* t) { return Tween::MoveY(t, 4, 0.5f); }, &Transform::position, {15, 4, 0}},
        {"LocalMove",
         [](Transform* t) {
             return Tween::LocalMove(t, {1, 2, 3}, 0.5f);
         },
         &Transform::localPosition,
         {1, 2, 3}},
        {"LocalMoveX",
         [](Transform* t) { return Tween::LocalMoveX(t, -160, 0.5f); },
         &Transform::localPosition,
         {-160, 0, 0}},
        {"LocalRotate",
         [](Transform* t) {
             return Tween::LocalRotate(t, {0, 0, -90}, 0.5f);
         },
         &Transform::localEulerAngles,
         {0, 0, -90}},
        {"Rotate",
         [](Transform* t) {
             return Tween::Rotate(t, {0, 0, 45}, 0.5f);
         },
         &Transform::eulerAngles,
         {0, 0, 45}},
        {"Scale",
         [](Transform* t) {
             return Tween::Scale(t, {20, 20, 0}, 0.5f);
         },
         &Transform::localScale,
         {20, 20, 0}},
        {"ScaleUniform",
         [](Transform* t) { return Tween::Scale(t, 1.2f, 0.5f); },
         &Transform::localScale,
         {1.2f, 1.2f, 1.2f}},
        {"ScaleY",
         [](Transform* t) { return Tween::ScaleY(t, 0.1f, 0.5f); },
         &Transform::localScale,
         {1, 0.1f, 1}},
    };
    std::vector<Transform*> targets;
    std::vector<TweenHandle> handles;
    for (const ShortcutCase& c : cases) {
        Transform* t = MakeTransform(c.name);
        t->SetParent(parent, false);
        // The child starts at local x 5 and so at world x 15. That is why MoveY, which changes
        // only y, expects a world position of {15, 4, 0}.
        t->SetLocalPosition({5, 0, 0});
        targets.push_back(t);
        handles.push_back(c.make(t).SetEase(Ease::Linear));
    }
    RunSeconds(0.25);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(handles[i].IsPlaying());
        // Half-way the value must still be off its end, or a shortcut that jumps there at once
        // would pass.
        EXPECT_NE(cases[i].read(targets[i]), cases[i].expected);
    }
    RunSeconds(0.25);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vector3 v = cases[i].read(targets[i]);
        // Compared with a small tolerance, since world values are worked out through the parent
        // and may carry rounding.
        EXPECT_NEAR(v.x, cases[i].expected.x, 1e-4f);
        EXPECT_NEAR(v.y, cases[i].expected.y, 1e-4f);
        EXPECT_NEAR(v.z, cases[i].expected.z, 1e-4f);
        EXPECT_FALSE(handles[i].IsActive());
    }
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(TweenBasics, GenericTweensMoveEveryValueTypeWithTheDefaultOutQuad) {
    float f = 0;
    Vector2 v2;
    Color c = Color::Black();
    Color faded = Color::Red();
    // The returned handles are dropped on purpose in these four calls; the tweens run on without
    // them.
    Tween::To<float>([&] { return f; }, [&](float x) { f = x; }, 4.0f, 0.5f);
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2, -2}, 0.5f);
    Tween::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{1, 1, 1, 0.78431374f}, 0.5f);
    Tween::Fade([&] { return faded; }, [&](Color x) { faded = x; }, 0.0f, 0.5f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(f, 3.0f);  // OutQuad is 0.75 half-way
    EXPECT_FLOAT_EQ(v2.x, 1.5f);
    // Alpha goes from 1 to 0, so three quarters of the way leaves 0.25. Fade must leave the other
    // channels alone, which the last check of this test confirms.
    EXPECT_FLOAT_EQ(faded.a, 0.25f);
    RunSeconds(0.25);
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(v2, (Vector2{2, -2}));
    EXPECT_EQ(c, (Color{1, 1, 1, 0.78431374f}));
    EXPECT_EQ(faded, Color::Red().WithAlpha(0.0f));
}

TEST_F(TweenBasics, ValueTweenReportsEveryStepAndEndsOnTheEndValue) {
    std::vector<float> seen;
    Tween::Value(10.0f, 20.0f, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // 0.25 s is 16 frames, and the frames after the end report nothing. The start value is not
    // reported either: the first call already brings 10 + 10 / 16 = 10.625.
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_FLOAT_EQ(seen.front(), 10.625f);
    EXPECT_EQ(seen.back(), 20.0f);
}

TEST_F(TweenBasics, StartValueIsReadAfterTheDelayAndRelativeAddsToIt) {
    Transform* t = MakeTransform();
    int starts = 0;
    TweenHandle absolute =
        Tween::LocalMoveX(t, 10, 0.25f).SetDelay(0.25f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    RunSeconds(0.125);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(absolute.IsPlaying());  // waiting out its delay counts as playing
    t->SetLocalPosition({6, 0, 0});     // moved during the delay: this is where the tween starts
    // 0.375 s in, the delay is over and half of the move is done: 6 + (10 - 6) / 2 = 8. A start
    // value read at creation would give 5.
    RunSeconds(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.0f);
    RunSeconds(0.125);
    EXPECT_EQ(t->localPosition().x, 10.0f);

    // Relative makes 2 a distance, so the move ends at 10 + 2 = 12.
    Tween::LocalMoveX(t, 2, 0.25f).SetRelative();
    RunSeconds(0.25);
    EXPECT_EQ(t->localPosition().x, 12.0f);
}

// Three ways to end a tween half-way through a move from 0 to 10. A plain Kill leaves x at 5 and
// skips OnComplete; Kill(true) and Complete both go to 10 and call it once. OnKill runs once in
// all three cases, and OnUpdate must not run again afterwards.
TEST_F(TweenBasics, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        std::function<void(TweenHandle&)> end;
        float expectedX;
        int expectedCompletes;
    };
    const Case cases[] = {
        {"Kill", [](TweenHandle& h) { h.Kill(); }, 5.0f, 0},
        {"KillCompleting", [](TweenHandle& h) { h.Kill(true); }, 10.0f, 1},
        {"Complete", [](TweenHandle& h) { h.Complete(); }, 10.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        int completes = 0;
        int kills = 0;
        int updates = 0;
        TweenHandle h = Tween::LocalMoveX(t, 10, 0.5f)
                            .SetEase(Ease::Linear)
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { ++completes; })
                            .OnKill([&] { ++kills; });
        RunSeconds(0.25);
        c.end(h);
        EXPECT_FLOAT_EQ(t->localPosition().x, c.expectedX);
        EXPECT_FALSE(h.IsActive());
        const int updatesAtEnd = updates;
        RunSeconds(0.5);
        h.Complete();  // a second end does nothing
        EXPECT_FLOAT_EQ(t->localPosition().x, c.expectedX);
        EXPECT_EQ(completes, c.expectedCompletes);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(updates, updatesAtEnd);
    }
}

TEST_F(TweenBasics, ZeroDurationJumpsToTheEndAtTheFirstStepOrAtOnceOnComplete) {
    float value = 0;
    int completes = 0;
    TweenHandle first =
        Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.0f).OnComplete([&] {
            ++completes;
        });
    // Creating the tween writes nothing, even with no duration; it waits for the next step or for
    // Complete.
    EXPECT_TRUE(first.IsPlaying());
    engine.RunFrames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(first.IsPlaying());

    TweenHandle second = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.0f);
    // No frame runs between creation and this call, so Complete itself must write the end value.
    second.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(second.IsActive());

    // Even with the time scale at 0.
    Time::SetTimeScale(0.0f);
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 7.0f, 0.0f);
    // Scaled time does not advance in this frame, so the tween must finish because its duration is
    // 0, not because time has passed.
    engine.RunFrames(1);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenBasics, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Transform* scaled = MakeTransform();
    Transform* unscaled = MakeTransform();
    TweenHandle frozen = Tween::LocalMoveX(scaled, 1, 0.5f);
    TweenHandle running = Tween::LocalMoveX(unscaled, 1, 0.5f).SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_TRUE(frozen.IsPlaying());
    EXPECT_EQ(unscaled->localPosition().x, 1.0f);
    EXPECT_FALSE(running.IsActive());

    Time::SetTimeScale(2.0f);  // twice as fast: done in half the real time
    // The frozen tween kept its full 0.5 s to go. A quarter second at double speed covers exactly
    // that.
    RunSeconds(0.25);
    EXPECT_EQ(scaled->localPosition().x, 1.0f);
}

TEST_F(TweenBasics, PauseHoldsTheTweenUntilPlay) {
    Transform* t = MakeTransform();
    TweenHandle h = Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    RunSeconds(0.25);
    h.Pause();
    // Twice the tween's duration, so a pause that only slowed it or let time pile up would show.
    // After Play the remaining 0.25 s still has to be played.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    RunSeconds(0.25);
    EXPECT_EQ(t->localPosition().x, 1.0f);
}

// Three tweens lose what they depend on: one its own transform, one the transform given through
// SetTarget, and one only the object it is linked to. All must end without a further write and,
// unlike with Kill, without calling OnKill.
TEST_F(TweenBasics, DestroyedTargetOrLinkKillsTheTweenSilentlyWithoutTouchingIt) {
    GameObject* target = GameObject::Create("target");
    GameObject* linked = GameObject::Create("linked");
    Transform* onlyLinked = MakeTransform();
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };
    // A tween on the transform itself: were it touched after the destroy, the sanitizer build fails.
    TweenHandle byTarget = Tween::LocalMoveX(target->transform(), 10, 1.0f).OnComplete(count).OnKill(count);
    int writesAfterDestroy = 0;
    bool destroyed = false;
    Transform* raw = target->transform();
    // The setter adds the flag itself, so writes count only once destroyed is true. The getter
    // reads through a raw pointer, which dangles after the destroy; SetTarget is what ties this
    // generic tween to the transform's life.
    Tween::To<float>([raw] { return raw->localScale().x; }, [&](float) { writesAfterDestroy += destroyed; },
                     2.0f, 1.0f)
        .SetTarget(raw);
    TweenHandle byLink = Tween::LocalMoveX(onlyLinked, 10, 1.0f).SetLink(linked).OnKill(count);
    RunSeconds(0.25);

    Object::Destroy(target);
    Object::Destroy(linked);
    engine.RunFrames(1);  // really destroyed at the end of this frame
    // Set only after the frame, because writes made before the objects are really gone are
    // allowed.
    destroyed = true;
    // Read after that frame, as the linked tween may still move its target in it. The target
    // itself lives on, so any later change would show.
    const float linkedX = onlyLinked->localPosition().x;
    RunSeconds(1.0);
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byLink.IsActive());
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(onlyLinked->localPosition().x, linkedX);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(TweenBasics, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    Tween::LocalMoveX(a, 1, 1.0f);
    Tween::Scale(a, 3.0f, 1.0f);
    TweenHandle other = Tween::LocalMoveX(b, 1, 1.0f);
    RunSeconds(0.25);
    // The result is the number of tweens ended. Passing true completes them, so both properties
    // jump to their end values; b's tween is not counted or touched.
    EXPECT_EQ(Tween::Kill(a, true), 2);
    EXPECT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(a->localScale(), Vector3::One() * 3.0f);
    EXPECT_TRUE(other.IsPlaying());
    // The tweens on a have already ended, so nothing is left to count.
    EXPECT_EQ(Tween::Kill(a), 0);
    engine.RunFrames(1);
    EXPECT_EQ(ActiveCount(), 1u);
}

TEST_F(TweenBasics, CallbacksMayCreateAndKillTweensIncludingThemselves) {
    float x = 0;
    float y = 0;
    int chainedCompletes = 0;
    TweenHandle victim = Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
    // Declared before the assignment because the callback captures it by reference and uses it
    // only once frames run.
    TweenHandle self;
    self = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f).OnUpdate([&] {
        // With OutQuad over 16 frames, x is 0.4375 after frame 4 and about 0.527 after frame 5, so
        // the rest of the callback first runs in frame 5.
        if (x < 0.5f) return;
        victim.Kill();
        // The callback goes on after this line and creates another tween, so Kill must not destroy
        // the function that is still running. The dead tween must not update again either, or
        // chainedCompletes would pass 1.
        self.Kill();  // kills itself in the middle of its own step
        Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.0f).OnComplete([&] {
            ++chainedCompletes;
            self.Complete();  // already dead: nothing happens
        });
    });
    RunSeconds(0.25);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    // The chained tween's end value has to survive: a further write by the killed tween would pull
    // x back towards 1.
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(chainedCompletes, 1);

    // Completing from its own OnUpdate runs OnComplete once.
    int completes = 0;
    TweenHandle h;
    h = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 9.0f, 1.0f)
            .OnUpdate([&] { h.Complete(); })
            .OnComplete([&] { ++completes; });
    // The first frame completes the tween from inside its own step; the second would reveal a
    // repeated OnComplete.
    engine.RunFrames(2);
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(TweenBasics, CallbackThatThrowsIsLoggedAndTheTweenStillEnds) {
    LogCapture log;
    float x = 0;
    // A duration of 0 makes the throwing callback run in the first frame. The exception must not
    // escape RunFrames, and the tween must not stay active to throw again.
    TweenHandle h = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.0f).OnComplete([] {
        throw std::runtime_error("boom");
    });
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween::OnComplete] boom"));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenBasics, EmptyHandlesAndBadInputChangeNothing) {
    LogCapture log;
    TweenHandle empty;
    empty.Kill();
    empty.Complete();
    // Setters on an empty handle can still be chained; they return a handle that is just as
    // inactive.
    EXPECT_FALSE(empty.SetEase(Ease::InQuad).IsActive());
    EXPECT_FALSE(Tween::Move(nullptr, {1, 1, 1}, 1.0f).IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Tween::Move] No transform"));

    Transform* t = MakeTransform();
    // Each bad value is reported and replaced by a harmless one: the duration acts as 0, the loop
    // count as 1 and the delay as none. That is why a single frame brings x to 4.
    Tween::LocalMoveX(t, 4, -1.0f).SetLoops(0).SetDelay(-2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid duration -1 s"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid loop count 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid delay -2 s"));
    engine.RunFrames(1);
    EXPECT_EQ(t->localPosition().x, 4.0f);  // played once, at once
}

TEST(TweenLifetime, HandlesOutliveTheEngineSafely) {
    TweenHandle h;
    {
        // A local engine instead of the fixture's, so that it is destroyed while h is still in
        // scope. x is declared later and therefore dies first, so the engine must not write
        // through the setter while it shuts down.
        Engine engine;
        float x = 0;
        h = Tween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 10.0f);
        engine.RunFrames(1);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    // Asking for completion is the hard case: it would normally call the setter, which refers to
    // the x that no longer exists.
    h.Kill(true);  // its captures are gone: must not run anything
}

// Tweens run after Update and before LateUpdate: a tween made in Update shows in LateUpdate.
class Prober : public Component {
public:
    // Starts at -1 to tell a LateUpdate that never ran from one that ran and saw the untouched
    // value 0.
    float seenInLateUpdate = -1;
    float value = 0;
    void Update() override {
        // Creates the tween in one frame only. With no duration it needs just one step, and that
        // step must come later in the same frame.
        if (Time::frameCount() == 2)
            Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.0f);
    }
    // Overwritten every frame, so after the run it holds what the last frame saw.
    void LateUpdate() override { seenInLateUpdate = value; }
};

TEST_F(TweenBasics, TweensRunBetweenUpdateAndLateUpdate) {
    auto* prober = GameObject::Create("prober")->AddComponent<Prober>();
    // Stops with the frame that creates the tween. If tweens ran before Update, value would still
    // be 0 in that frame's LateUpdate.
    engine.RunFrames(2);
    EXPECT_EQ(prober->seenInLateUpdate, 1.0f);
}

}  // namespace
}  // namespace zv
