/*
 * Moves a tween along its timeline by one of two drivers. Update adds frame time to position_
 * through Advance, while Seek sets position_ from an elapsed time handed in. Both run Begin once,
 * then Render, then the callbacks, and test alive_ after each step that may end the tween.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace zv {

void TweenCore::SetDelay(double seconds) {
    delay_ = seconds;
    if (!started_) delayLeft_ = seconds;
}

void TweenCore::SetTarget(Object* target) {
    target_ = target;
    // Tells "never had a target" from "had one that is gone", which target_ alone cannot.
    hasTarget_ = target != nullptr;
}

void TweenCore::SetLink(GameObject* link) {
    link_ = link;
    hasLink_ = link != nullptr;
}

double TweenCore::FullDuration() const {
    if (duration_ <= 0.0) return 0.0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

TweenCore::LoopPoint TweenCore::Locate(double t) const {
    const long long last = loops_ < 0 ? LLONG_MAX : std::max(loops_, 1) - 1;
    // A zero-length tween is always at the end of its last loop.
    if (duration_ <= 0.0) {
        const long long loop = loops_ < 0 ? 0 : last;
        return {loop, IsBackward(loop) ? 0.0 : 1.0, IsBackward(loop)};
    }
    // The cap keeps the exact end inside the last loop. With duration 2 and 3 loops, t = 6 floors
    // to 3, becomes loop 2 and gives progress 1. A yoyo at t = 3.5 is in loop 1 at 0.75, returned
    // as 0.25.
    const long long loop = std::min(static_cast<long long>(std::floor(t / duration_)), last);
    const double progress = std::clamp((t - static_cast<double>(loop) * duration_) / duration_, 0.0, 1.0);
    const bool backward = IsBackward(loop);
    return {loop, backward ? 1.0 - progress : progress, backward};
}

bool TweenCore::BindingAlive() const {
    return (!hasTarget_ || target_) && (!hasLink_ || link_);
}

void TweenCore::Fire(std::function<void()>& callback, const char* name) {
    if (!callback) return;
    // Held aside while it runs, so the callback may replace itself (or set another) safely.
    std::function<void()> running;
    running.swap(callback);
    // A throwing callback is logged and never escapes into the frame loop.
    try {
        running();
    } catch (const std::exception& e) {
        Log::Error("[Tween::{}] {}", name, e.what());
    } catch (...) {
        Log::Error("[Tween::{}] unknown exception", name);
    }
    // Puts the callback back for its next firing, unless it stored a replacement while running.
    if (!callback) callback.swap(running);
}

bool TweenCore::Begin() {
    started_ = true;
    Startup();
    Fire(callbacks.onStart, "OnStart");
    return alive_;
}

void TweenCore::Update(float scaledSeconds, float unscaledSeconds) {
    if (!alive_ || nested_ || !playing_) return;
    if (!BindingAlive()) return DieSilently();
    Advance(unscaled_ ? unscaledSeconds : scaledSeconds);
}

void TweenCore::Advance(double seconds) {
    if (delayLeft_ > 0.0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0) return;
        // Time beyond the delay goes into the tween: 0.1 s left and a 0.25 s step play 0.15 s.
        seconds = -delayLeft_;
        delayLeft_ = 0.0;
    }
    if (!started_ && !Begin()) return;
    position_ = std::min(position_ + seconds, FullDuration());
    Render(position_);
    if (!alive_) return;
    Fire(callbacks.onUpdate, "OnUpdate");
    if (!alive_ || position_ < FullDuration()) return;
    Fire(callbacks.onComplete, "OnComplete");
    Die(true);
}

void TweenCore::Complete() {
    if (!alive_ || completing_) return;  // a second Complete from its own callbacks
    if (!BindingAlive()) return DieSilently();
    // Caps an endless tween at its current loop before FullDuration is read. At position 5 with
    // duration 2 it gets 3 loops, so Advance receives 1 second instead of infinity.
    completing_ = true;
    if (loops_ < 0)
        loops_ = static_cast<int>(std::min(Locate(position_).loop + 1, static_cast<long long>(INT_MAX)));
    delayLeft_ = 0.0;
    Advance(FullDuration() - position_);
}

void TweenCore::Kill(bool complete) {
    if (!alive_) return;
    if (complete) Complete();
    Die(true);
}

void TweenCore::Die(bool notify) {
    if (!alive_) return;
    // Cleared before OnKill runs, so a Kill from inside that callback returns at once.
    alive_ = false;
    if (notify) Fire(callbacks.onKill, "OnKill");
    OnDied();
}

// A callback may capture a handle to its own tween, a cycle that keeps the core in memory until
// this clears it.
void TweenCore::Release() {
    callbacks = {};
}

void TweenCore::Seek(double elapsed) {
    if (!alive_) return;
    if (!BindingAlive()) return DieSilently();
    if (!started_) {
        if (elapsed < delay_) return;  // not reached yet
        if (!Begin()) return;
    }
    const double full = FullDuration();
    const double t = std::clamp(elapsed - delay_, 0.0, full);
    if (rendered_ && t == position_) return;  // unchanged: leave the target to the tweens around it
    // Must be worked out before position_ changes. rendered_ lets a zero-length tween, whose
    // position_ already equals its end, still fire OnComplete on its first Seek. The tween stays
    // alive afterwards, so it can be moved back and reach the end again.
    const bool reachesEnd = t >= full && !(rendered_ && position_ >= full);
    position_ = t;
    rendered_ = true;
    Render(t);
    if (!alive_) return;
    Fire(callbacks.onUpdate, "OnUpdate");
    if (alive_ && reachesEnd) Fire(callbacks.onComplete, "OnComplete");
}

}  // namespace zv
