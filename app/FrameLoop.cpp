/*
 * Blocking loop over one pacer; the last frame skips EndFrame before `done`.
 */
#include "app/FrameLoop.h"

#include "engine/render/FramePacer.h"

int RunFrameLoop(std::function<bool(double)> frame, std::function<int()> done) {
    zv::FramePacer pacer;
    while (frame(pacer.BeginFrame())) pacer.EndFrame();
    return done();
}
