/*
 * Times frames from one BeginFrame to the next and holds each to its share of a second in
 * EndFrame. Both use frameStart_, so BeginFrame must open every frame that EndFrame closes.
 */
#include "engine/render/FramePacer.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

#include <thread>

namespace zv {
namespace {

FramePacer::Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

FramePacer::FramePacer()
    : FramePacer(TimeSource{.now = [] { return Clock::now(); },
                            .sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); }}) {}

FramePacer::FramePacer(TimeSource time) : time_(std::move(time)), frameStart_(time_.now()) {}

double FramePacer::BeginFrame() {
    const Clock::time_point now = time_.now();
    const double seconds = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    return seconds;
}

void FramePacer::EndFrame() {
    // Without a running engine or RenderSystem the defaults stay: vsync on, refresh rate unknown.
    PacingSettings settings{.targetFrameRate = Application::targetFrameRate()};
    if (Engine::HasCurrent()) {
        if (const RenderSystem* render = Engine::Current().FindSystem<RenderSystem>()) {
            settings.vsync = render->vsync();
            settings.refreshRate = render->RefreshRate();
        }
    }
    EndFrame(settings);
}

void FramePacer::EndFrame(const PacingSettings& settings) {
    const int refresh = settings.refreshRate > 0 ? settings.refreshRate : kDefaultFrameRate;
    if (settings.vsync && !vsyncIgnored_) {
        const double seconds = std::chrono::duration<double>(time_.now() - frameStart_).count();
        // At 60 Hz a frame under 0.5 / 60 s, about 8.3 ms, counts as short; one longer frame
        // starts the count again. The tenth in a row sets vsyncIgnored_ for good and already
        // sleeps.
        shortFrames_ = seconds < kIgnoredVSyncShare / refresh ? shortFrames_ + 1 : 0;
        if (shortFrames_ < kIgnoredVSyncFrames) return;  // vsync paces the loop
        vsyncIgnored_ = true;
        Log::Info("[FramePacer] The video driver ignores vertical sync; pacing frames by sleeping");
    }
    const int fps = settings.targetFrameRate > 0 ? settings.targetFrameRate : refresh;
    // The deadline counts from the frame's start, so work is included: at 60 fps a frame that took
    // 5 ms sleeps about 11.7 ms more.
    time_.sleepUntil(frameStart_ + Seconds(1.0 / fps));
}

}  // namespace zv
