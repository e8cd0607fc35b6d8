/*
 * Builds sequences out of tweens, intervals and callbacks and checks when their parts run and
 * where the targets end up. Most timing tests record events as text through the fixture below, so
 * one comparison covers both the order and the frame of each event. Other tests cover looping,
 * killing, completing, replacing a running sequence, losing a target, and the edits a sequence
 * refuses. Sequences are filled before the first frame runs, because a started one no longer
 * accepts tweens.
 */
#include "TweenFixture.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace zv {
namespace {

class Sequences : public TweenFixture {
protected:
    // Records "name@seconds" events.
    std::function<void()> Note(std::string name) {
        // The clock is read when the event fires, not when Note is called. Keeping five characters
        // cuts instead of rounding: 1/64 s prints as 0.015625 and becomes "0.015".
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time()).substr(0, 5)); };
    }
    TweenHandle Move(Transform* t, float x, float seconds, const std::string& name) {
        return Tween::LocalMoveX(t, x, seconds)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + ".start"))
            .OnComplete(Note(name + ".end"));
    }
    std::vector<std::string> events;
};

// On the timeline a covers 0 to 0.25 s, b 0 to 0.5, c 0.5 to 0.75 and d 0.125 to 0.375. Append
// goes behind the latest end so far, not behind the tween added last; Insert takes a time from the
// start of the sequence and moves nothing else.
TEST_F(Sequences, AppendJoinAndInsertPlaceTweensInTime) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    Transform* c = MakeTransform("c");
    Transform* d = MakeTransform("d");
    Sequence s = Sequence::Create();
    s.Append(Move(a, 1, 0.25f, "a"))
        .Join(Move(b, 1, 0.5f, "b"))     // with a
        .Append(Move(c, 1, 0.25f, "c"))  // after the longer b
        .Insert(0.125f, Move(d, 1, 0.25f, "d"));
    s.OnComplete(Note("sequence.end"));
    // Longer than the 0.75 s sequence, so an event fired twice or too late would also land in the
    // list.
    RunSeconds(1.0);
    // Frames end at multiples of 1/64 s: an event due at time T fires in the frame ending at T.
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@0.015", "b.start@0.015", "d.start@0.125",
                                                "a.end@0.250", "d.end@0.375", "b.end@0.500", "c.start@0.500",
                                                "c.end@0.750", "sequence.end@0.750"}));
    for (Transform* t : {a, b, c, d}) EXPECT_EQ(t->localPosition().x, 1.0f);
}

// Before the prepend, a ends at 0.25 s and b starts at 0.5 s. PrependInterval shifts everything
// already placed by 0.125 s, giving 0.375 and 0.625. The callback "zero" is inserted after that
// shift, so it stays at 0 and fires in the first frame.
TEST_F(Sequences, IntervalsAndCallbacksFireInTimeOrder) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    Sequence s = Sequence::Create();
    s.Append(Move(a, 1, 0.25f, "a"))
        .AppendCallback(Note("first"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("second"))
        .Append(Move(b, 1, 0.25f, "b"))
        .PrependInterval(0.125f)
        .InsertCallback(0.0f, Note("zero"));
    engine.RunFrames(1);
    EXPECT_EQ(events, std::vector<std::string>{"zero@0.015"});
    RunSeconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"zero@0.015", "a.start@0.125", "a.end@0.375", "first@0.375",
                                                "second@0.625", "b.start@0.625", "b.end@0.875"}));
}

// Both tweens move the same x, so the second has to take its start value, 1, when its turn comes
// and not when it is created, while x is still 0. In the second loop each tween must also replay
// from the right value.
TEST_F(Sequences, ALaterTweenOfTheSameTargetStartsFromWhereTheEarlierEnded) {
    struct Case {
        const char* name;
        LoopType type;
        float atHalfOfSecondLoop;
        float atEnd;
    };
    const Case cases[] = {
        {"Restart", LoopType::Restart, 1.0f, 3.0f},  // rewound to 0, then a half of 0 -> 1 -> 3
        {"Yoyo", LoopType::Yoyo, 1.0f, 0.0f},        // the way back ends at the very start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        Sequence s = Sequence::Create();
        s.Append(Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear))
            .Append(Tween::LocalMoveX(t, 3, 0.25f).SetEase(Ease::Linear));
        s.SetLoops(2, c.type);
        RunSeconds(0.375);
        EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);  // 1 + half of the way to 3
        RunSeconds(0.375);
        // 0.75 s in, a quarter second into the second loop. Restart has played 0 to 1 again and
        // Yoyo has come back from 3 to 1, so both show 1; only the end tells them apart.
        EXPECT_FLOAT_EQ(t->localPosition().x, c.atHalfOfSecondLoop);
        RunSeconds(0.25);
        EXPECT_EQ(t->localPosition().x, c.atEnd);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(Sequences, KillStopsEveryTweenWhereItIsAndCompleteFinishesThemAll) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    TweenHandle first = Move(a, 1, 0.5f, "a");
    Sequence killed = Sequence::Create();
    killed.Append(first).Append(Move(b, 1, 0.5f, "b"));
    RunSeconds(0.25);
    // Half of a's 0.5 s has passed, so a stays at 0.5. No end event is recorded, and b, whose turn
    // had not come, stays at 0.
    killed.Kill();
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.5f);
    EXPECT_EQ(b->localPosition().x, 0.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"a.start@0.015"});

    // Without this the first sequence's a.start would head the next list. The clock is not reset:
    // 1.25 s have passed, so the next start is in the frame ending at 1.265625.
    events.clear();
    Sequence completed = Sequence::Create();
    completed.Append(Move(a, 2, 0.5f, "a")).AppendCallback(Note("between")).Append(Move(b, 2, 0.5f, "b"));
    completed.OnComplete(Note("sequence.end"));
    RunSeconds(0.25);
    // Complete needs no further frame. It plays the rest of the timeline in order at the current
    // time, including the callback and the start of b, which had not begun, and reports the
    // sequence's own end last.
    completed.Complete();
    EXPECT_EQ(a->localPosition().x, 2.0f);
    EXPECT_EQ(b->localPosition().x, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1.265", "a.end@1.500", "between@1.500",
                                                "b.start@1.500", "b.end@1.500", "sequence.end@1.500"}));
}

// A progress bar: each step kills the running fill without completing it and starts a new one
// whose duration is the current value divided by the target.
TEST_F(Sequences, ProgressBarFillReplacesTheRunningSequence) {
    float value = 0;
    Sequence bar;
    const auto process = [&](float target) {
        // On the first call bar is still an empty handle, and killing that does nothing.
        bar.Kill();
        bar = Sequence::Create();
        bar.Append(
            Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, target, value / target));
    };
    process(10.0f);  // 0 / 10: fills at once
    EXPECT_TRUE(bar.IsPlaying());
    engine.RunFrames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(bar.IsPlaying());

    process(20.0f);  // 10 / 20 = 0.5 s
    RunSeconds(0.25);
    // A second handle to the same sequence, needed because process assigns a new one to bar.
    const Sequence replaced = bar;
    // With the default OutQuad the value stands at 10 + 0.75 * 10 = 17.5, so the new fill lasts
    // 17.5 / 40 = 0.4375 s and is over within the next second.
    process(40.0f);  // the half-done fill stops for good
    EXPECT_FALSE(replaced.IsActive());
    RunSeconds(1.0);
    EXPECT_EQ(value, 40.0f);
}

TEST_F(Sequences, EndlessYoyoSequencePlaysBackAndForth) {
    Color background = Color::White();
    const auto get = [&] { return background; };
    const auto set = [&](Color c) { background = c; };
    Sequence cycle = Sequence::Create();
    cycle.Append(Tween::To<Color>(get, set, Color::Red(), 0.25f).SetEase(Ease::Linear))
        .Append(Tween::To<Color>(get, set, Color::Blue(), 0.25f).SetEase(Ease::Linear));
    cycle.SetLoops(-1, LoopType::Yoyo);
    RunSeconds(0.5);
    // One pass takes 0.5 s, white to red to blue. The way back meets red at 0.75 s and white at
    // 1.0 s, where the next pass forward begins.
    EXPECT_EQ(background, Color::Blue());
    RunSeconds(0.25);
    EXPECT_EQ(background, Color::Red());
    RunSeconds(0.25);
    EXPECT_EQ(background, Color::White());
    RunSeconds(0.25);
    EXPECT_EQ(background, Color::Red());
    EXPECT_TRUE(cycle.IsPlaying());
    cycle.Kill();
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(Sequences, ADestroyedTargetDropsOnlyItsTween) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* kept = MakeTransform("kept");
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(kept, 1, 0.25f))
        .Append(Tween::LocalMoveX(doomed->transform(), 1, 0.25f))
        .Append(Tween::LocalMoveY(kept, 1, 0.25f));
    // Destroyed before the first frame, so the middle tween never gets a turn. The two tweens
    // around it still play, and the sequence still ends.
    Object::Destroy(doomed);
    RunSeconds(1.0);
    EXPECT_EQ(kept->localPosition(), (Vector3{1, 1, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, RefusesChangesThatCannotWork) {
    LogCapture log;
    Transform* t = MakeTransform();
    TweenHandle started = Tween::LocalMoveX(t, 1, 1.0f);
    TweenHandle nested = Tween::LocalMoveY(t, 1, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(nested).Append(nested);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Sequence::Append] The tween is already in a sequence"));
    s.Join(Sequence::Create());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[Sequence::Join] A sequence cannot be placed in a sequence"));
    s.Insert(-1.0f, Tween::LocalMoveX(t, 1, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Sequence::Insert] Invalid time -1 s"));
    // This frame starts both s and the free-standing tween, which the next two refusals depend on.
    engine.RunFrames(1);

    s.Append(Tween::LocalMoveX(t, 1, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Sequence::Append] The sequence has already started"));
    Sequence other = Sequence::Create();
    other.Append(started);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Sequence::Append] The tween has already started"));
    // A nested tween cannot be ended through its own handle: the call only warns, and the tween
    // stays active.
    nested.Kill();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[TweenHandle::Kill] The tween is inside a sequence"));
    EXPECT_TRUE(nested.IsActive());
    Sequence().Append(started);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Sequence::Append] The sequence handle is empty"));
}

}  // namespace
}  // namespace zv
