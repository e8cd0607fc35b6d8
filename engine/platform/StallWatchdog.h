#pragma once

#include "engine/core/EngineSystem.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace zv {

class MainThreadQueue;

struct StallWatchdogSettings {
    int checkIntervalMs = 1500;      // pause between two heartbeat requests
    int checkTimeoutMs = 2000;       // no answer within this long: the main thread is stalled
    int healthCheckTimeoutMs = 800;  // further wait before the process is ended (with autoKill)
    bool debugLog = false;           // log every check, not only stalls
    bool autoKill = true;            // end a process whose stall outlasts both time-outs
    int exitCode = 70;               // status of a process ended for a stall
};

// Watches the main thread for stalls. A monitor thread asks the main loop for a heartbeat (an action
// posted to the main-thread queue, which the frame loop runs once per frame) every checkIntervalMs;
// an answer that has not come within checkTimeoutMs is a stall, logged with its length. With
// autoKill, a stall that goes on for a further healthCheckTimeoutMs ends the process with an error
// line. Once started it runs until Stop() or the end of the engine. Headless runs, whose time is
// simulated, start no monitor: their results must not depend on how loaded the machine is.
class StallWatchdog : public EngineSystem {
public:
    StallWatchdog() = default;
    ~StallWatchdog() override;

    // Starts (or restarts) the monitor thread with these settings.
    void Start(const StallWatchdogSettings& settings);
    void Stop();
    bool IsRunning() const;
    // Blocks the calling (main) thread long enough to trip the watchdog, to test it end to end.
    void GenerateTestStall() const;

    // Stalls seen so far (for tests and diagnostics).
    int StallCount() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Shared;  // state the posted heartbeat may touch after this object is gone

    void Monitor(std::shared_ptr<Shared> shared, StallWatchdogSettings settings, MainThreadQueue& mainThread);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    StallWatchdogSettings settings_;
};

}  // namespace zv
