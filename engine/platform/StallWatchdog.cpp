/*
 * Runs a monitor thread that posts numbered requests to the main-thread queue and waits for the
 * posted action to record the number. Both sides meet in Shared, whose mutex guards the counters
 * and whose condition variable signals an answer as well as a stop. The monitor holds the mutex
 * except while it waits, so answers get in during its waits. Start() and Stop() manage the thread
 * and belong to one controlling thread.
 */
#include "engine/platform/StallWatchdog.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace zv {

struct StallWatchdog::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t asked = 0;     // heartbeat requests sent
    std::uint64_t answered = 0;  // the latest request the main loop answered
    bool stopping = false;
    int stalls = 0;
};

StallWatchdog::~StallWatchdog() {
    Stop();
}

void StallWatchdog::Start(const StallWatchdogSettings& settings) {
    // Joins an earlier monitor first: assigning to a std::thread that is still joinable would
    // terminate the process.
    Stop();
    settings_ = settings;
    // A new Shared starts the stall count at 0 and keeps late answers to an earlier monitor out of
    // the new counters.
    shared_ = std::make_shared<Shared>();
    // Headless frames take no real time, so the main thread cannot stall in the run's own time; what
    // a wall clock would see is only the machine's load, and a repeatable run must not depend on it.
    if (Application::isHeadless()) {
        Log::Info("[StallWatchdog::Start] Headless run: time is simulated, no stall to watch for");
        return;
    }
    // In a browser the page's frames stop while its tab is hidden, and the browser itself ends a
    // page that hangs: stalls are only logged.
    if (settings_.autoKill && Platform::kBrowser) {
        settings_.autoKill = false;
        Log::Info("[StallWatchdog::Start] Automatic killing is off in the browser; stalls are only logged");
    }
    MainThreadQueue* mainThread = &Engine::Current().Tasks().MainThread();
    thread_ = std::thread([this, shared = shared_, settings = settings_, mainThread] {
        Monitor(shared, settings, *mainThread);
    });
}

void StallWatchdog::Stop() {
    if (!thread_.joinable()) return;
    {
        // Setting the flag under the mutex keeps the monitor from missing the notification between
        // testing its condition and going to sleep.
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->changed.notify_all();
    thread_.join();
}

bool StallWatchdog::IsRunning() const {
    return thread_.joinable();
}

// Gives 0 before the first Start(); after Stop() the last run's count stays readable.
int StallWatchdog::StallCount() const {
    if (!shared_) return 0;
    std::lock_guard lock(shared_->mutex);
    return shared_->stalls;
}

void StallWatchdog::GenerateTestStall() const {
    // Covers the worst case, a stall that begins just after an answer: with the defaults 1500 +
    // 2000 + 800 = 4300 ms, plus a margin of 500, makes 4800 ms.
    const int ms =
        settings_.checkIntervalMs + settings_.checkTimeoutMs + settings_.healthCheckTimeoutMs + 500;
    Log::Warning("[StallWatchdog::GenerateTestStall] Blocking the main thread for {} ms", ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void StallWatchdog::Monitor(std::shared_ptr<Shared> shared, StallWatchdogSettings settings,
                            MainThreadQueue& mainThread) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        if (shared->changed.wait_for(lock, std::chrono::milliseconds(settings.checkIntervalMs),
                                     [&] { return shared->stopping; }))
            return;
        const std::uint64_t request = ++shared->asked;
        const Clock::time_point askedAt = Clock::now();
        // The captures are copies because the action may run long after this round, or the whole
        // monitor, has ended.
        mainThread.Post([shared, request] {
            {
                std::lock_guard answer(shared->mutex);
                shared->answered = std::max(shared->answered, request);
            }
            shared->changed.notify_all();
        });
        // Also true when stopping, so that Stop() interrupts every wait; the code after a wait
        // must therefore check `stopping` before treating it as an answer.
        auto answered = [&] { return shared->stopping || shared->answered >= request; };
        auto elapsedMs = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - askedAt).count();
        };
        if (shared->changed.wait_for(lock, std::chrono::milliseconds(settings.checkTimeoutMs), answered)) {
            if (shared->stopping) return;
            if (settings.debugLog) Log::Debug("[StallWatchdog] Heartbeat answered in {} ms", elapsedMs());
            continue;
        }
        ++shared->stalls;
        Log::Warning("[StallWatchdog] Main thread not responding for {} ms", elapsedMs());
        // With the defaults the process ends about 2800 ms after the request: 2000 to count as a
        // stall, then 800 more. An answer or a stop within the second wait prevents it.
        if (settings.autoKill &&
            !shared->changed.wait_for(lock, std::chrono::milliseconds(settings.healthCheckTimeoutMs),
                                      answered)) {
            Log::Error("[StallWatchdog] Main thread stalled for {} ms; ending the process", elapsedMs());
            // _Exit runs no destructors or exit handlers, which might wait for the stalled thread,
            // and need not flush streams, so stderr is flushed by hand.
            std::fflush(stderr);
            std::_Exit(settings.exitCode);
        }
        // Waits for the same request without a time limit and posts no others, so one long stall
        // counts once and requests do not pile up in the queue.
        shared->changed.wait(lock, answered);
        if (shared->stopping) return;
        Log::Warning("[StallWatchdog] Main thread responding again after {} ms", elapsedMs());
    }
}

}  // namespace zv
