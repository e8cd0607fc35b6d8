#include "engine/render/FramePacer.h"

#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"

#include <thread>

namespace zv {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

double FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    return seconds;
}

void FramePacer::EndFrame() {
    const int fps = Application::targetFrameRate();
    if (QualitySettings::vSyncCount() > 0 || fps <= 0) return;
    std::this_thread::sleep_until(
        frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
}

}  // namespace zv
