#pragma once

#include <functional>
#include <ostream>

namespace zv {

class Engine;
class Script;

struct RunnerOptions {
    // Simulated length of a frame in seconds: `wait` runs seconds / frameTime frames.
    double frameTime = 1.0 / 60.0;
    // Runs one frame; the engine's Tick(frameTime) when unset (a window adds its pacing).
    std::function<void()> tick;
};

// Runs a script against the engine between frames. A failing command stops the run with one
// line on `err`: "FILE:LINE: COMMAND…: expected …, found …".
class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err, RunnerOptions options = {});

    // 0 when every line passed (or the script quit), 1 after a failure.
    int Run(const Script& script);

    // For commands: run frames (fewer if the application quits), the frame length, where
    // `dump` prints, and ending the script early (`quit`).
    void Frames(long long count);
    double frameTime() const { return options_.frameTime; }
    Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    void Stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    RunnerOptions options_;
    bool stopped_ = false;
};

}  // namespace zv
