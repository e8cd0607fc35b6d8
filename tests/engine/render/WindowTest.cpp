#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace zv {
namespace {

// A real window on SDL's dummy video driver, drawn in software: no GPU driver is loaded (the
// offscreen driver would load one, whose libraries leak).
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        engine.AddSystem<Input>();
        render =
            &engine.AddSystem<RenderSystem>(DisplaySettings{.window = true, .width = 540, .height = 960});
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    Engine engine;
    RenderSystem* render = nullptr;
};

TEST_F(WindowTest, DrawsEveryFrameAndTurnsEventsIntoInput) {
    ASSERT_TRUE(render->HasWindow());
    engine.RunFrames(2);
    EXPECT_EQ(render->framesDrawn(), 2u);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;  // window pixels: the middle of a 540 × 960 window is (540, 960) of the screen
    e.button.y = 240;
    Push(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{540, 1440}));  // y counts upwards
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    engine.RunFrames(1);
    EXPECT_TRUE(engine.HasQuit());  // closing the window quits like Application::Quit
}

// A screen still filling in holds the window's frames; pictures are still taken.
TEST_F(WindowTest, HeldFramesAreNotDrawnUntilEveryHoldIsReleased) {
    auto first = render->HoldFrames();
    auto second = render->HoldFrames();
    engine.RunFrames(2);
    EXPECT_EQ(render->framesDrawn(), 0u);
    EXPECT_FALSE(render->Capture().Empty());
    const auto taken = render->framesDrawn();
    first.reset();
    engine.RunFrames(1);
    EXPECT_EQ(render->framesDrawn(), taken);
    second.reset();
    engine.RunFrames(1);
    EXPECT_EQ(render->framesDrawn(), taken + 1);
}

TEST_F(WindowTest, CapturesWhatTheWindowShows) {
    const Picture p = render->Capture();
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
}

}  // namespace
}  // namespace zv
