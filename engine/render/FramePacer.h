#pragma once

#include <chrono>
#include <functional>

namespace zv {

// What paces a window's frames: vertical sync when it is on and the driver honours it, else the
// target frame rate (Application::targetFrameRate; the display's refresh rate, or 60, when none is
// set).
struct PacingSettings {
    bool vsync = true;
    int targetFrameRate = -1;
    int refreshRate = 0;  // Hz; 0 when the display does not say
};

// Keeps a window loop at its pace from its first frame and measures the real length of each frame.
// Drivers that ignore vertical sync (SDL's offscreen driver) return from every present at once:
// after a run of frames far shorter than a display refresh the pacer stops trusting vsync and
// sleeps to the target frame rate instead.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    struct TimeSource {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    // Frames this much shorter than a display refresh, this many in a row, mean vsync is ignored.
    static constexpr double kIgnoredVSyncShare = 0.5;
    static constexpr int kIgnoredVSyncFrames = 10;
    static constexpr int kDefaultFrameRate = 60;

    FramePacer();
    explicit FramePacer(TimeSource time);

    // Real seconds since the previous call (the first call: since construction).
    double BeginFrame();
    // After the frame was presented: waits out the rest of the frame unless vsync did.
    void EndFrame();  // with the running engine's settings
    void EndFrame(const PacingSettings& settings);
    bool vsyncIgnored() const { return vsyncIgnored_; }

private:
    TimeSource time_;
    Clock::time_point frameStart_;
    int shortFrames_ = 0;
    bool vsyncIgnored_ = false;
};

}  // namespace zv
