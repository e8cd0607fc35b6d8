/*
 * Runs coroutine chains on behalf of components. Start runs a routine at once up to its first
 * suspension; from then on Tick resumes it whenever the wait stored in its shared state is due.
 * Each chain has one entry, whose state names the innermost suspended frame. Stopping only marks
 * an entry while its code is running or a pass is walking the list; frames are freed and entries
 * erased once that is safe.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace zv {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("[Routine] Exception in a routine: {}", e.what());
    } catch (...) {
        Log::Error("[Routine] Unknown exception in a routine");
    }
    // Makes final_suspend return to the scheduler instead of resuming the awaiting parent, so the
    // whole chain ends.
    if (state != nullptr) state->finished = true;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::Suspend(RoutineWait::Kind kind, double seconds,
                                                                  std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = kind;
    wait.condition = std::move(condition);
    // The deadline is fixed when the wait is awaited: 1.5 seconds awaited at time 2.0 is due at
    // 3.5.
    if (kind == RoutineWait::Kind::ScaledTime) wait.until = Time::time() + seconds;
    if (kind == RoutineWait::Kind::RealTime) wait.until = Time::unscaledTime() + seconds;
    return WaitAwaiter{state, std::move(wait)};
}

bool Routine::promise_type::WaitAwaiter::await_ready() const {
    // A condition that already holds skips the suspension, so the routine continues in the same
    // frame.
    if (wait.kind == RoutineWait::Kind::Until) return wait.condition();
    if (wait.kind == RoutineWait::Kind::While) return !wait.condition();
    return false;
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    // h may be a nested routine's frame; resuming it directly avoids going through its parents.
    state->current = h;
    state->wait = std::move(wait);
    state->wait.suspendedFrame = Time::frameCount();
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    entry->owner = owner;
    entry->state = std::make_unique<RoutineState>();
    entry->routine = std::move(routine);
    // Must be set before the first resume, because the body's waits and its final suspend use this
    // pointer.
    entry->routine.handle_.promise().state = entry->state.get();
    entry->state->current = entry->routine.handle_;
    const RoutineId id = entry->id;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // The entry may already be erased here, so the lookup uses the copied id; a routine that ended
    // in its first run yields 0.
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Resume(Entry& e) {
    // While this is set, a routine that stops itself is only marked: Finish keeps its frames and
    // Compact keeps its entry. The check after resume then completes the job.
    e.running = true;
    e.state->current.resume();
    e.running = false;
    if (e.state->finished || e.cancelled) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    // Marking first hides the entry from lookups and makes it removable. Nested routines are owned
    // by the frames awaiting them, so releasing the root frees them too.
    e.cancelled = true;
    if (!e.running) e.routine = Routine();  // destroys the frames of the whole chain
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id != id || e->cancelled) continue;
        Finish(*e);  // outside a pass this takes it off the list: stop walking it
        return;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    // A nonzero count stops Finish from compacting, which would invalidate this loop.
    ++ticking_;  // keep entries in place while we walk them
    for (auto& e : entries_)
        if (e->owner == owner && !e->cancelled) Finish(*e);
    --ticking_;
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopEverything() {
    ++ticking_;
    for (auto& e : entries_)
        if (!e->cancelled) Finish(*e);
    --ticking_;
    Compact();
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) const {
    // Holds every wait to at least one frame: a zero-second wait made in frame 10 is due in frame
    // 11 at the earliest.
    if (Time::frameCount() <= wait.suspendedFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledTime:
            return Time::time() >= wait.until;
        case RoutineWait::Kind::RealTime:
            return Time::unscaledTime() >= wait.until;
        case RoutineWait::Kind::Until:
            return wait.condition();
        case RoutineWait::Kind::While:
            return !wait.condition();
    }
    return true;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines started during the pass are appended and wait for the next frame.
    const size_t count = entries_.size();
    // Walks by index because a resumed routine may start others and reallocate the list; the
    // entries themselves stay put behind their pointers.
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.cancelled) continue;
        bool due = false;
        try {
            due = IsDue(e.state->wait);
        } catch (const std::exception& ex) {
            Log::Error("[Routine] Exception in a wait condition: {}", ex.what());
            // A throwing condition ends only its own routine, and the pass goes on.
            Finish(e);
            continue;
        }
        if (due) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    // Running entries are kept even when cancelled, since Resume still uses them after the
    // coroutine returns.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->cancelled && !e->running; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; }));
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->cancelled; });
}

}  // namespace zv
