#pragma once

#include "engine/core/Coroutine.h"

#include <exception>
#include <functional>
#include <utility>

namespace zv {

using RoutineId = unsigned long long;

// Waits a routine can co_await. Every wait lasts at least until the next frame, except WaitUntil
// and WaitWhile whose condition already holds when awaited.
struct WaitForSeconds {
    float seconds;  // scaled game time: frozen while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // tested once per frame
};
struct WaitWhile {
    std::function<bool()> condition;  // tested once per frame
};

// What a suspended routine is waiting for; kept by the scheduler for the root routine.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, Until, While };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    unsigned long long suspendedFrame = 0;
};

// Shared by a root routine and the nested routines it awaits.
struct RoutineState {
    std::coroutine_handle<> current;  // innermost suspended frame: what the scheduler resumes
    RoutineWait wait;
    bool finished = false;
};

// A timed routine: a C++20 coroutine that co_awaits the waits above or other routines. It does
// nothing until started (Component::StartRoutine) or awaited by another routine, which then waits
// for it to end. An exception escaping it is logged and ends the whole routine chain.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    promise_type& p = h.promise();
                    if (p.continuation && !p.state->finished) {
                        p.state->current = p.continuation;
                        return p.continuation;
                    }
                    p.state->finished = true;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitForSeconds w) {
            return Suspend(RoutineWait::Kind::ScaledTime, w.seconds, {});
        }
        auto await_transform(WaitForSecondsRealtime w) {
            return Suspend(RoutineWait::Kind::RealTime, w.seconds, {});
        }
        auto await_transform(NextFrame) { return Suspend(RoutineWait::Kind::NextFrame, 0, {}); }
        auto await_transform(WaitUntil w) {
            return Suspend(RoutineWait::Kind::Until, 0, std::move(w.condition));
        }
        auto await_transform(WaitWhile w) {
            return Suspend(RoutineWait::Kind::While, 0, std::move(w.condition));
        }
        Routine&& await_transform(Routine&& nested) { return std::move(nested); }

    private:
        struct WaitAwaiter {
            RoutineState* state;
            RoutineWait wait;
            bool await_ready() const;
            void await_suspend(std::coroutine_handle<> h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter Suspend(RoutineWait::Kind kind, double seconds, std::function<bool()> condition);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another one runs it as part of the caller's chain.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        promise_type& p = handle_.promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        p.state->current = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace zv
