#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/WorkerPool.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zv {

class TaskScheduler;
class WorkerLane;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    TaskPromiseBase* awaiter = nullptr;  // the task awaiting this one, when a task awaits it
    // Set by StartTask on the task it starts: the object whose death drops the task.
    std::shared_ptr<ObjectToken> owner;
    std::exception_ptr exception;
    bool detached = false;
    bool observed = false;
    bool dropped = false;  // its owner died: the frame goes with its awaiter's, unresumed

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // The task StartTask bound to an owner, up the chain of awaiting tasks; nullptr when none is.
    TaskPromiseBase* BoundRoot() {
        for (TaskPromiseBase* p = this; p != nullptr; p = p->awaiter)
            if (p->owner) return p;
        return nullptr;
    }
};

// Reports an exception that no one will ever observe (a forgotten task failed).
void ReportUnobservedTaskException(std::exception_ptr exception);
// Hands work to a worker thread (through `lane` when given) and brings the continuation back to the
// main thread, where it is resumed, or dropped when `task` belongs to an owner that has died.
void SubmitTaskWork(std::function<void()> work, std::coroutine_handle<> continuation, TaskPromiseBase* task,
                    WorkerLane* lane, JobKind kind);

// Resumes `continuation`, unless the chain of tasks it belongs to was started for an owner that has
// died: then every task of the chain is marked dropped and the owner's task frame is destroyed,
// which destroys the awaited tasks' frames in turn. No code after their co_await runs.
inline void ResumeOrDrop(std::coroutine_handle<> continuation, TaskPromiseBase* task) {
    TaskPromiseBase* root = task != nullptr ? task->BoundRoot() : nullptr;
    if (root == nullptr || root->owner->object != nullptr) {
        continuation.resume();
        return;
    }
    for (TaskPromiseBase* p = task; p != root; p = p->awaiter) p->dropped = true;
    root->self.destroy();
}

// The chain that `task` belongs to can never continue (its worker job was dropped unstarted, or the
// engine ended first): its frames are destroyed unresumed, like a dead owner's. A chain awaited by
// something that is not a task (a routine) is left to that awaiter, which owns it.
inline void DropChain(TaskPromiseBase* task) {
    if (task == nullptr) return;
    TaskPromiseBase* root = task;
    while (root->awaiter != nullptr) root = root->awaiter;
    for (TaskPromiseBase* p = task; p != root; p = p->awaiter) p->dropped = true;
    if (root->detached) {
        root->self.destroy();
    } else {
        root->dropped = true;  // its Task object destroys it when it lets go
    }
}

template <typename Promise>
TaskPromiseBase* TaskPromiseOf(std::coroutine_handle<Promise> h) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) {
        return &h.promise();
    } else {
        return nullptr;
    }
}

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
// one unobserved-exception handler (which logs it) instead of being lost. StartTask binds a task
// to an owner instead: once the owner is destroyed, the task's continuation is dropped.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseValue<T> {
        Task get_return_object() {
            const auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->self = h;
            return Task(h);
        }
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
    // Lets the task run on by itself for as long as the object behind `owner` lives (see StartTask).
    void BindTo(std::shared_ptr<ObjectToken> owner) && {
        if (handle_ && !handle_.done()) handle_.promise().owner = std::move(owner);
        Release();
    }

    // The result of a completed task; rethrows its exception.
    decltype(auto) Result() {
        promise_type& p = handle_.promise();
        p.observed = true;
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return *p.value;
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> continuation) noexcept {
        promise_type& p = handle_.promise();
        p.continuation = continuation;
        p.awaiter = detail::TaskPromiseOf(continuation);
    }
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
        } else if (p.dropped) {
            handle_.destroy();  // its awaiter's frame is going: this one goes with it
        } else {
            p.detached = true;
        }
        handle_ = {};
    }

    Handle handle_;
};

// Starts `task` for `owner` (a game object or a component): it runs on by itself, and once the
// owner has been destroyed the task's continuation is dropped: what follows its pending co_await
// never runs (the worker job itself finishes). Use it for every asynchronous member, in place of a
// hand-written "is my object still alive" check after each co_await.
template <typename T>
void StartTask(const Object* owner, Task<T> task) {
    // A missing owner counts as dead: the task stops at its first wait.
    std::move(task).BindTo(owner != nullptr ? owner->Token() : std::make_shared<ObjectToken>());
}

namespace detail {

// Runs fn on a worker thread (one at a time with the other jobs of `lane`, when given) and resumes
// the awaiting coroutine on the main thread with fn's result or exception.
template <typename Fn>
struct WorkerAwaiter {
    using R = std::invoke_result_t<Fn>;

    Fn fn;
    WorkerLane* lane = nullptr;
    JobKind kind = JobKind::Required;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    std::exception_ptr exception;

    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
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
            h, TaskPromiseOf(h), lane, kind);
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
auto RunOnWorker(Fn fn, JobKind kind = JobKind::Required) {
    return detail::WorkerAwaiter<Fn>{std::move(fn), nullptr, kind};
}

}  // namespace zv
