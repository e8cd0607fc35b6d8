#include "app/FrameLoop.h"

#include "engine/render/FramePacer.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace {

struct Loop {
    std::function<bool(double)> frame;
    std::function<int()> done;
    zv::FramePacer pacer;  // measures only: the animation frames set the pace
};

void OnAnimationFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame(loop->pacer.BeginFrame())) return;
    emscripten_cancel_main_loop();
    loop->done();
    delete loop;
}

}  // namespace

int RunFrameLoop(std::function<bool(double)> frame, std::function<int()> done) {
    // The loop outlives this call's stack: the simulated infinite loop leaves main's frame (and
    // what the callbacks refer to in it) in place, as emscripten documents.
    auto* loop = new Loop{std::move(frame), std::move(done), {}};
    emscripten_set_main_loop_arg(OnAnimationFrame, loop, 0, true);
    return 0;  // not reached
}
