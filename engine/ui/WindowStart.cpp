/*
 * Ticks the engine without a window until the scene releases its frames or patience runs out, then
 * starts the painting and opens the window, in that order so the two overlap.
 */
#include "engine/ui/WindowStart.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

#include <chrono>
#include <thread>

namespace zv {

bool OpenWindowAfterHeadStart(Engine& engine, std::chrono::milliseconds patience) {
    using SteadyClock = std::chrono::steady_clock;
    RenderSystem& render = engine.System<RenderSystem>();
    const SteadyClock::time_point start = SteadyClock::now();
    SteadyClock::time_point last = start;
    auto frame = [&engine, &last] {
        const SteadyClock::time_point now = SteadyClock::now();
        engine.Tick(std::chrono::duration<double>(now - last).count());
        last = now;
    };
    frame();  // the scene starts: its reads are handed to the workers
    // Patience is checked between frames, so a long frame can overrun it; with zero patience just
    // the first frame runs.
    while (render.framesHeld() && SteadyClock::now() - start < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    engine.System<UISystem>().PaintVisiblePicturesAhead();
    return render.OpenWindow();
}

}  // namespace zv
