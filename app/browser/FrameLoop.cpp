#include "app/FrameLoop.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

namespace {

struct Loop {
    std::function<bool(double)> frame;
    std::function<int()> done;
    zv::FramePacer pacer;  // measures only: the animation frames set the pace
};

// What a frame costs the page's main thread in milliseconds, averaged over about the last second
// (exponentially), for the figures of the browser tests.
double frameCostMs = 0;

// The body is JavaScript, which clang-format would break (`!==`).
// clang-format off
EM_JS(void, zv_focus_text_box, (int focus), { Module.zvTextBox(focus !== 0); });
// clang-format on

// While a text field of the game has the focus, the page's hidden text box has it too, so that a
// phone shows its keyboard; what is typed there comes back through zv_page_text (index.html).
void FollowTextFocus() {
    static bool focused = false;
    if (!zv::Engine::HasCurrent()) return;
    const bool wanted = zv::Input::Get().TextInputWanted();
    if (wanted == focused) return;
    focused = wanted;
    zv_focus_text_box(wanted ? 1 : 0);
}

void OnAnimationFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    FollowTextFocus();
    const double start = emscripten_get_now();
    const bool more = loop->frame(loop->pacer.BeginFrame());
    frameCostMs += (emscripten_get_now() - start - frameCostMs) / 60.0;
    if (more) return;
    emscripten_cancel_main_loop();
    loop->done();
    delete loop;
}

// A hidden page is an application gone to the background. Its animation frames stop, so the pause
// is delivered here and now (the game saves on it), not with the next frame's events.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!zv::Engine::HasCurrent()) return EM_FALSE;
    zv::Engine& engine = zv::Engine::Current();
    if ((event->hidden != 0) != engine.IsPaused()) engine.SetPaused(event->hidden != 0);
    return EM_FALSE;
}

// The phone's accelerometer as the game's: the page reports the reaction to gravity in m/s² (an
// upright phone reads y = +9.8), the game wants the pull of gravity in g (upright: y = −1), so the
// reading is turned round and scaled. A page without a sensor sends an empty reading (or none,
// or all zero, which no device held still in gravity reads): then the keys keep steering. (This
// emscripten never fills in supportedFields: a missing value arrives as NaN, a null one as 0.)
EM_BOOL OnDeviceMotion(int, const EmscriptenDeviceMotionEvent* event, void*) {
    constexpr double kGravity = 9.80665;
    if (!zv::Engine::HasCurrent()) return EM_FALSE;
    const double x = event->accelerationIncludingGravityX, y = event->accelerationIncludingGravityY,
                 z = event->accelerationIncludingGravityZ;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return EM_FALSE;
    if (x == 0 && y == 0 && z == 0) return EM_FALSE;
    zv::Input::Get().SetAccelerationOverride(zv::Vector3(static_cast<float>(-x / kGravity),
                                                         static_cast<float>(-y / kGravity),
                                                         static_cast<float>(-z / kGravity)));
    return EM_FALSE;
}

}  // namespace

// Text typed into the page's text box, for the focused field.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_page_text(const char* utf8) {
    if (zv::Engine::HasCurrent()) zv::Input::Get().FeedText(utf8);
}

extern "C" EMSCRIPTEN_KEEPALIVE double zv_probe_frame_ms() {
    return frameCostMs;
}

int RunFrameLoop(std::function<bool(double)> frame, std::function<int()> done) {
    // The simulated infinite loop never returns (it unwinds to the page without running
    // destructors), so main's frame and everything the callbacks refer to in it stay in place.
    auto* loop = new Loop{std::move(frame), std::move(done), {}};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, OnDeviceMotion);
    emscripten_set_main_loop_arg(OnAnimationFrame, loop, 0, true);
    return 0;  // not reached
}
