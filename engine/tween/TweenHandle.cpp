/*
 * Forwards handle calls to the shared TweenCore through one of two gates. Options and callbacks
 * pass through Live, so they still reach a tween inside a sequence; Kill, Complete, Pause and Play
 * pass through Controllable, which refuses one. Loop counts and delays are corrected here, because
 * the core stores them unchecked.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace zv {

TweenCore* TweenHandle::Live() const {
    return core_ && core_->IsAlive() ? core_.get() : nullptr;
}

// A dead or empty handle gives null without a warning; only a living nested tween logs one.
TweenCore* TweenHandle::Controllable(const char* operation) const {
    TweenCore* core = Live();
    if (core != nullptr && core->IsNested()) {
        Log::Warning("[TweenHandle::{}] The tween is inside a sequence: control the sequence instead",
                     operation);
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    return core_ && core_->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* core = Controllable("Kill")) core->Kill(complete);
}

void TweenHandle::Complete() {
    if (TweenCore* core = Controllable("Complete")) core->Complete();
}

// Returns the handle even when the call was refused, so a chain carries on.
TweenHandle& TweenHandle::Pause() {
    if (TweenCore* core = Controllable("Pause")) core->SetPlaying(false);
    return *this;
}

// Resumes from the position and remaining delay at which Pause left the tween, since only the
// playing flag changes.
TweenHandle& TweenHandle::Play() {
    if (TweenCore* core = Controllable("Play")) core->SetPlaying(true);
    return *this;
}

// A value tween reads the ease at each Render, so a change midway can make its value jump.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenCore* core = Live()) core->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    TweenCore* core = Live();
    if (core == nullptr) return *this;
    if (loops == 0 || loops < -1) {
        Log::Warning("[TweenHandle::SetLoops] Invalid loop count {}; it plays {}", loops,
                     loops == 0 ? "once" : "forever");
        // The core multiplies the duration by the count and takes any negative as endless, so 0
        // becomes 1 and -3 becomes -1.
        loops = loops == 0 ? 1 : -1;
    }
    core->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    TweenCore* core = Live();
    if (core == nullptr) return *this;
    // NaN fails every comparison, so the sign test alone would let it through, and an infinite
    // delay would never run out.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Warning("[TweenHandle::SetDelay] Invalid delay {} s; no delay", seconds);
        seconds = 0.0f;
    }
    core->SetDelay(seconds);
    return *this;
}

// A value tween reads this flag once, in Startup, when it works out its end value.
TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenCore* core = Live()) core->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (TweenCore* core = Live()) core->SetUnscaledTime(unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (TweenCore* core = Live()) core->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject* link) {
    if (TweenCore* core = Live()) core->SetLink(link);
    return *this;
}

// The member pointer picks which callback to fill. Each slot holds one function, so a second
// OnComplete replaces the first.
TweenHandle& TweenHandle::SetCallback(std::function<void()> TweenCallbacks::*slot,
                                      std::function<void()> callback) {
    if (TweenCore* core = Live()) core->callbacks.*slot = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onStart, std::move(callback));
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onComplete, std::move(callback));
}
TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    return SetCallback(&TweenCallbacks::onKill, std::move(callback));
}

}  // namespace zv
