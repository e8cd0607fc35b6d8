#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/StallWatchdog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace zv {
namespace {

constexpr StallWatchdogSettings kQuick{
    .checkIntervalMs = 20, .checkTimeoutMs = 60, .healthCheckTimeoutMs = 60, .autoKill = false};
// Generous answer time for the cases that must see no stall, even on a loaded machine.
constexpr StallWatchdogSettings kPatient{
    .checkIntervalMs = 20, .checkTimeoutMs = 1500, .healthCheckTimeoutMs = 60, .autoKill = false};

// An engine as a player's window run has it (without the window): real time counts.
EngineConfig Windowed() {
    EngineConfig config;
    config.headless = false;
    return config;
}

// Frames as a window loop would run them: real time passes between them.
void RunRealFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(StallWatchdog, AnsweredHeartbeatsAreNoStall) {
    Engine engine(Windowed());
    LogCapture log;
    auto& watchdog = engine.System<StallWatchdog>();
    watchdog.Start(kPatient);
    RunRealFrames(engine, 40);
    EXPECT_EQ(watchdog.StallCount(), 0);
    EXPECT_FALSE(log.Contains("not responding"));
}

TEST(StallWatchdog, StalledMainLoopIsLoggedWithItsLengthAndRecovery) {
    Engine engine(Windowed());
    LogCapture log;
    auto& watchdog = engine.System<StallWatchdog>();
    watchdog.Start(kQuick);
    RunRealFrames(engine, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the stall
    RunRealFrames(engine, 20);
    watchdog.Stop();
    EXPECT_GE(watchdog.StallCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[StallWatchdog] Main thread not responding for"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Main thread responding again after"));
}

TEST(StallWatchdog, DebugLevelLogsEveryCheck) {
    Engine engine(Windowed());
    LogCapture log;
    StallWatchdogSettings settings = kPatient;
    settings.debugLog = true;
    engine.System<StallWatchdog>().Start(settings);
    RunRealFrames(engine, 30);
    engine.System<StallWatchdog>().Stop();
    EXPECT_GE(log.Count("Heartbeat answered in"), 2u);
}

TEST(StallWatchdog, AutomaticKillingEndsAStalledProcessWithAnErrorLine) {
    int errPipe[2];
    ASSERT_EQ(pipe(errPipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        Engine engine(Windowed());
        StallWatchdogSettings settings = kQuick;
        settings.autoKill = true;
        engine.System<StallWatchdog>().Start(settings);
        RunRealFrames(engine, 5);
        engine.System<StallWatchdog>().GenerateTestStall();
        _exit(0);  // reached only if the watchdog failed to act
    }
    close(errPipe[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 70);
    EXPECT_NE(output.find("ending the process"), std::string::npos) << output;
}

// Headless time is simulated: a real stall of the process is no stall of the run, and the run's
// output must not depend on one.
TEST(StallWatchdog, HeadlessRunsWatchForNothing) {
    Engine engine;  // headless
    LogCapture log;
    StallWatchdogSettings settings = kQuick;
    settings.autoKill = true;
    auto& watchdog = engine.System<StallWatchdog>();
    watchdog.Start(settings);
    RunRealFrames(engine, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // well past both time-outs
    RunRealFrames(engine, 20);
    EXPECT_FALSE(watchdog.IsRunning());
    EXPECT_EQ(watchdog.StallCount(), 0);
    EXPECT_FALSE(log.Contains("not responding"));
    EXPECT_TRUE(log.Contains("Headless run: time is simulated"));
}

}  // namespace
}  // namespace zv
