/*
 * Plays tweens and callbacks from one timeline. While it is being built, duration_ holds the end
 * and lastPosition_ the place Join uses; the first play sorts the entries and no more can be
 * added. Render finishes each loop it has passed, then PlayTo moves the play head to its place in
 * the current one. Callbacks may end the sequence midway, so the loops that play entries check
 * alive_ as they go.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace zv {

bool SequenceCore::CanChange(const char* operation) const {
    if (alive_ && !HasStarted()) return true;
    Log::Warning("[Sequence::{}] The sequence has already started or ended; it is not changed", operation);
    return false;
}

bool SequenceCore::CheckTime(double seconds, const char* operation) const {
    if (std::isfinite(seconds) && seconds >= 0.0) return true;
    Log::Warning("[Sequence::{}] Invalid time {} s; nothing is added", operation, seconds);
    return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween, const char* operation) {
    if (!CanChange(operation) || !CheckTime(at, operation)) return false;
    const char* problem = nullptr;
    if (!tween || !tween->IsAlive()) {
        problem = "The tween is empty or has ended";
    } else if (tween->IsSequence()) {
        problem = "A sequence cannot be placed in a sequence";
    } else if (tween->IsNested()) {
        problem = "The tween is already in a sequence";
    } else if (tween->HasStarted()) {
        problem = "The tween has already started";
    }
    if (problem != nullptr) {
        Log::Warning("[Sequence::{}] {}; nothing is added", operation, problem);
        return false;
    }
    if (tween->IsInfinite()) {
        Log::Warning("[Sequence::{}] An endless tween plays one loop inside a sequence", operation);
        // Must come before Length() is read below, so that duration_ counts a single loop.
        tween->SetLoops(1, tween->loopType());
    }
    // From here on the IsNested check above refuses to place this tween a second time.
    tween->MarkNested();
    entries_.push_back({at, tween, {}});
    duration_ = std::max(duration_, at + tween->Length());
    lastPosition_ = at;
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback, const char* operation) {
    if (!CanChange(operation) || !CheckTime(at, operation)) return false;
    entries_.push_back({at, nullptr, std::move(callback)});
    duration_ = std::max(duration_, at);
    lastPosition_ = at;
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval") || !CheckTime(seconds, "AppendInterval")) return false;
    // Join after an interval starts with the gap, not after it: on a 2 s sequence, a 1 s interval
    // leaves lastPosition_ at 2 and duration_ at 3.
    lastPosition_ = duration_;
    duration_ += seconds;
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval") || !CheckTime(seconds, "PrependInterval")) return false;
    for (Entry& e : entries_) e.at += seconds;
    duration_ += seconds;
    // Shifted along with the entries, so a following Join still lines up with the last thing
    // added.
    lastPosition_ += seconds;
    return true;
}

// PlayTo needs the entries in time order, for both directions.
void SequenceCore::Startup() {
    if (loopType_ == LoopType::Incremental) {
        Log::Warning("[Sequence::SetLoops] Incremental loops restart a sequence from its start");
    }
    // Equal times keep the order they were added in.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
}

void SequenceCore::Render(double t) {
    const LoopPoint target = Locate(t);
    while (loop_ < target.loop) {
        // Runs the loop to its far end first, so a large step does not miss tween ends or
        // callbacks near it.
        PlayTo(IsBackward(loop_) ? 0.0 : duration_, IsBackward(loop_));
        if (!alive_) return;
        // Whole loops passed within one step look like the last of them: skip an even number, so
        // the direction of a yoyo stays right.
        const long long between = target.loop - loop_ - 1;
        // From loop 0 to target 6, `between` is 5: 4 loops are skipped, loop 5 is played in full,
        // and then loop 6 begins. With target 5 only 2 are skipped, and loops 3 and 4 are played.
        loop_ += 1 + (between > 1 ? between - 1 - (between - 1) % 2 : 0);
        BeginLoop();
    }
    // The clamp keeps an overshooting ease from moving the play head off the timeline.
    const double local =
        std::clamp(Easing::Evaluate(ease_, static_cast<float>(target.progress)) * duration_, 0.0, duration_);
    PlayTo(local, target.backward);
}

void SequenceCore::BeginLoop() {
    if (IsBackward(loop_)) return;  // a yoyo turns round where it stands
    if (loopType_ != LoopType::Yoyo) {
        // Back to the start, latest first, so the earliest tween of a target leaves its start value.
        for (auto it = entries_.rbegin(); it != entries_.rend() && alive_; ++it) {
            // A tween that has not started has changed nothing yet, so there is nothing to rewind.
            if (it->tween && it->tween->HasStarted()) it->tween->Seek(0.0);
        }
    }
    // Below 0, so callbacks at time 0 are due again in this loop.
    playhead_ = -1.0;
}

void SequenceCore::PlayTo(double local, bool backward) {
    if (backward) {
        // Latest first: where two tweens drive one value, the earlier one writes last and its
        // value stands.
        for (auto it = entries_.rbegin(); it != entries_.rend() && alive_; ++it) {
            if (it->tween) it->tween->Seek(local - it->at);
        }
    } else {
        for (size_t i = 0; i < entries_.size() && alive_; ++i) {
            Entry& e = entries_[i];
            if (e.tween) {
                // Converts to the tween's own time: placed at 2 s, with the head at 3.5 s, it
                // seeks 1.5 s. Before its place the time is negative.
                e.tween->Seek(local - e.at);
            } else if (playhead_ < e.at && e.at <= local) {
                // Due when the time lies after the old head and up to the new one. Moving from 1
                // to 1.5 fires a callback at 1.5 now, and the next step does not repeat it.
                Fire(e.callback, "Callback");
            }
        }
    }
    playhead_ = local;
}

// The sequence alone runs its nested tweens, so they have to end with it.
void SequenceCore::OnDied() {
    for (Entry& e : entries_) {
        if (e.tween) e.tween->DieSilently();
    }
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Entry& e : entries_) {
        if (e.tween) e.tween->Release();
    }
    entries_.clear();
}

}  // namespace zv
