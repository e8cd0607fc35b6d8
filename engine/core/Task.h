#pragma once

#include "engine/core/Coroutine.h"

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace zv {

class TaskScheduler;
class WorkerLane;

namespace detail {

// Reports an exception that no one will ever observe (a forgotten task failed).
void ReportUnobservedTaskException(std::exception_ptr exception);
// Hands work to a worker thread (through `lane` when given) and the continuation back to the main
// thread.
void SubmitTaskWork(std::function<void()> work, std::coroutine_handle<> continuation, WorkerLane* lane = nullptr);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool detached = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <typename T>
struct TaskPromiseValue : TaskPromiseBase {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromiseValue<void> : TaskPromiseBase {
    void return_void() noexcept {}
};

}  // namespace detail

// An asynchronous task: a coroutine that starts at once, may co_await work on a worker thread
// (RunOnWorker) or other tasks, and always continues on the main thread. A task whose object is
// dropped, or that is Forget()-ed, runs on by itself; if it then fails, the exception goes to the
// one unobserved-exception handler (which logs it) instead of being lost.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseValue<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    promise_type& p = h.promise();
                    if (p.continuation) return p.continuation;
                    if (p.detached) {
                        if (p.exception) detail::ReportUnobservedTaskException(p.exception);
                        h.destroy();
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsCompleted() const { return !handle_ || handle_.done(); }
    bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().exception; }

    // Lets the task run on by itself (fire and forget).
    void Forget() && { Release(); }

    // The result of a completed task; rethrows its exception.
    decltype(auto) Result() {
        promise_type& p = handle_.promise();
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return *p.value;
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) noexcept { handle_.promise().continuation = continuation; }
    decltype(auto) await_resume() {
        if constexpr (std::is_void_v<T>) {
            Result();
        } else {
            return std::move(Result());
        }
    }

private:
    explicit Task(Handle h) : handle_(h) {}

    void Release() {
        if (!handle_) return;
        promise_type& p = handle_.promise();
        if (handle_.done()) {
            if (p.exception && !p.observed) detail::ReportUnobservedTaskException(p.exception);
            handle_.destroy();
        } else {
            p.detached = true;
        }
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {

// Runs fn on a worker thread (one at a time with the other jobs of `lane`, when given) and resumes
// the awaiting coroutine on the main thread with fn's result or exception.
template <typename Fn>
struct WorkerAwaiter {
    using R = std::invoke_result_t<Fn>;

    Fn fn;
    WorkerLane* lane = nullptr;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    std::exception_ptr exception;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        SubmitTaskWork(
            [this] {
                try {
                    if constexpr (std::is_void_v<R>) {
                        fn();
                    } else {
                        result.emplace(fn());
                    }
                } catch (...) {
                    exception = std::current_exception();
                }
            },
            h, lane);
    }
    R await_resume() {
        if (exception) std::rethrow_exception(exception);
        if constexpr (!std::is_void_v<R>) return std::move(*result);
    }
};

}  // namespace detail

// co_await RunOnWorker(fn): runs fn on a worker thread and continues on the main thread with its
// result (or its exception). g++ 12 destroys a lambda temporary inside a co_await expression twice:
// name the lambda first and pass it with std::move when it captures anything with a destructor.
template <typename Fn>
auto RunOnWorker(Fn fn) {
    return detail::WorkerAwaiter<Fn>{std::move(fn)};
}

}  // namespace zv
