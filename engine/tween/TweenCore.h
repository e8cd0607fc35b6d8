#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>

namespace zv {

struct TweenCallbacks {
    std::function<void()> onStart;     // once, when it starts playing (after its delay)
    std::function<void()> onUpdate;    // after every step that applied a value
    std::function<void()> onComplete;  // when it reaches its end (in a sequence: each time it passes it)
    std::function<void()> onKill;      // when it ends by completion or Kill; not when its target goes
                                       // or the engine shuts down
};

// The timeline shared by value tweens and sequences: delay, loops, play and pause, callbacks,
// binding to a target, and how it ends. Times are seconds. A top-level tween is advanced by the
// TweenManager; a tween inside a sequence is moved to positions chosen by the sequence.
class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    void SetEase(Ease ease) { ease_ = ease; }
    // loops < 0 loops forever.
    void SetLoops(int loops, LoopType type) {
        loops_ = loops;
        loopType_ = type;
    }
    // Only the first loop waits; setting it after the start changes nothing.
    void SetDelay(double seconds);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void SetPlaying(bool playing) { playing_ = playing; }
    // The tween dies silently once the target or the linked object has been destroyed.
    void SetTarget(Object* target);
    void SetLink(GameObject* link);

    TweenCallbacks callbacks;

    bool IsAlive() const { return alive_; }
    bool IsPlaying() const { return alive_ && playing_; }
    bool IsNested() const { return nested_; }
    bool HasStarted() const { return started_; }
    bool IsInfinite() const { return loops_ < 0; }
    LoopType loopType() const { return loopType_; }
    const Object* target() const { return target_.Get(); }
    virtual bool IsSequence() const { return false; }

    // Top level: one frame's advance, on scaled or unscaled time as chosen.
    void Update(float scaledSeconds, float unscaledSeconds);
    // Jumps to the end (an endless tween: to the end of its current loop), fires OnComplete, dies.
    void Complete();
    void Kill(bool complete);
    // Ends without any callback: its target is gone or the engine shuts down.
    void DieSilently() { Die(false); }
    // Drops callbacks and accessors with their captures; called only outside any callback.
    virtual void Release();

    // Inside a sequence: the sequence drives it from now on.
    void MarkNested() { nested_ = true; }
    // Delay plus every loop.
    double Length() const { return delay_ + FullDuration(); }
    // Shows the state `elapsed` seconds after its place in the sequence (its delay included).
    void Seek(double elapsed);

protected:
    explicit TweenCore(double duration, Ease ease) : duration_(duration), ease_(ease) {}

    struct LoopPoint {
        long long loop;   // index of the loop that time falls in
        double progress;  // 0..1 through that loop, already reversed on the way back of a yoyo
        bool backward;
    };
    LoopPoint Locate(double t) const;
    bool IsBackward(long long loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    double FullDuration() const;
    void Fire(std::function<void()>& callback, const char* name);

    // Reads the start values from the target.
    virtual void Startup() = 0;
    // Applies the state t seconds into the loops, 0 <= t <= FullDuration().
    virtual void Render(double t) = 0;
    virtual void OnDied() {}

    double duration_;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool alive_ = true;

private:
    bool BindingAlive() const;
    bool Begin();
    void Advance(double seconds);
    void Die(bool notify);

    double delay_ = 0.0;
    double delayLeft_ = 0.0;
    double position_ = 0.0;  // seconds into the loops, delay excluded
    Ref<Object> target_;
    Ref<GameObject> link_;
    bool hasTarget_ = false;
    bool hasLink_ = false;
    bool unscaled_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool rendered_ = false;
    bool completing_ = false;
    bool nested_ = false;
};

}  // namespace zv
