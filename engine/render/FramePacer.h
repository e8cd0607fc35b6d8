#pragma once

#include <chrono>

namespace zv {

// Keeps a window loop at the application's target frame rate when vertical sync is off (with
// vsync on, presenting already waits for the display). Measures the real length of each frame.
class FramePacer {
public:
    FramePacer();
    // Real seconds since the previous call (the first call: since construction).
    double BeginFrame();
    // Sleeps until the frame has lasted 1 / target frame rate.
    void EndFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
};

}  // namespace zv
