// `frames-shown N` counts only frames a window showed, so a script can wait for a screen that holds
// its frames while it fills in; headless it is `frames N`.
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace zv {
namespace {

int RunScript(Engine& engine, const std::string& text, std::string* failure = nullptr) {
    std::string error;
    const auto script = Script::Parse(text, "t.zvs", error);
    EXPECT_TRUE(script) << error;
    std::ostringstream out, err;
    ScriptRunner runner(engine, out, err);
    const int status = runner.Run(*script);
    if (failure) *failure = err.str();
    return status;
}

TEST(FramesShown, WaitsInAWindowForHeldFramesAndIsFramesHeadless) {
    {
        Engine engine;
        auto& render = engine.AddSystem<RenderSystem>();
        ASSERT_EQ(RunScript(engine, "frames-shown 3\n"), 0);
        EXPECT_EQ(Time::frameCount(), 3u);
        EXPECT_EQ(render.framesDrawn(), 0u);
    }
    // A real window on SDL's dummy driver, drawn in software.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Engine engine;
    auto& render = engine.AddSystem<RenderSystem>(DisplaySettings{.window = true, .width = 54, .height = 96});
    ASSERT_TRUE(render.HasWindow());
    std::shared_ptr<void> hold = render.HoldFrames();
    engine.RunFrames(5);
    // Released while the script runs: it waits for two frames shown after that.
    struct Release : Component {
        std::shared_ptr<void>* hold = nullptr;
        void Update() override {
            if (hold && Time::frameCount() >= 10) {
                hold->reset();
                hold = nullptr;
            }
        }
    };
    GameObject::Create("Releaser")->AddComponent<Release>()->hold = &hold;
    ASSERT_EQ(RunScript(engine, "frames-shown 2\n"), 0);
    EXPECT_EQ(render.framesDrawn(), 2u);
    EXPECT_GE(Time::frameCount(), 11u);

    hold = render.HoldFrames();  // never released again
    std::string failure;
    EXPECT_EQ(RunScript(engine, "frames-shown 1\n", &failure), 1);
    EXPECT_NE(failure.find("expected 1 frames shown, found 0 in 3600 frames"), std::string::npos) << failure;
}

}  // namespace
}  // namespace zv
