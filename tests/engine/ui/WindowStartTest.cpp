// A windowed start opens its window after the first scene's head start: frames run while the scene
// holds them, and what it would show is painted on the workers while the window opens.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WindowStart.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace zv {
namespace {

// Holds the window's frames for its first frames, then shows its picture (as the main menu
// shows the player's portrait once the profile is in).
class FillsInLate : public Component {
public:
    Image* image = nullptr;
    std::shared_ptr<Sprite> late;
    void Start() override { hold_ = RenderSystem::Get().HoldFrames(); }
    void Update() override {
        if (late && Time::frameCount() >= 2) {
            image->SetSprite(std::move(late));
            hold_.reset();
        }
    }

private:
    std::shared_ptr<void> hold_;
};

TEST(WindowStart, TheScenesHeldFramesRunAndItsPicturesArePaintedOnWorkersWhileTheWindowOpens) {
    // A real window on SDL's dummy driver, drawn in software.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EngineConfig config;
    config.headless = false;
    Engine engine(config);
    engine.AddSystem<Input>();
    auto& render = engine.AddSystem<RenderSystem>(DisplaySettings{.window = true, .openLater = true});
    engine.AddSystem<UISystem>();
    EXPECT_FALSE(render.HasWindow());

    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> paintedOnMain = 0, painted = 0;
    auto deferred = [&] {
        return Sprite::Create(Texture::Deferred(64, 64, [&] {
            ++painted;
            if (std::this_thread::get_id() == main) ++paintedOnMain;
            return std::vector<std::uint8_t>(64 * 64 * 4, 255);
        }));
    };
    UiFactory ui;
    Transform* canvas = ui.CreateCanvas("Canvas")->transform();
    Image* early = ui.CreateImage(canvas, "Early", Color::White());
    early->SetSprite(deferred());
    Image* portrait = ui.CreateImage(canvas, "Portrait", Color::White());
    UiFactory::Place(portrait->gameObject(), {0, 0}, {500, 500}, {200, 200});
    Image* hidden = ui.CreateImage(canvas, "Hidden", Color::White());
    hidden->SetSprite(deferred());
    hidden->gameObject()->SetActive(false);
    auto* filler = GameObject::Create("Filler")->AddComponent<FillsInLate>();
    filler->image = portrait;
    filler->late = deferred();

    ASSERT_TRUE(OpenWindowAfterHeadStart(engine, std::chrono::minutes(1)));
    EXPECT_TRUE(render.HasWindow());
    EXPECT_FALSE(render.framesHeld());
    EXPECT_EQ(render.framesDrawn(), 0u);  // nothing was drawn before the window
    ASSERT_TRUE(engine.Tasks().Workers().WaitIdle());
    EXPECT_EQ(painted, 2);  // the early picture and the one shown once filled in; not the hidden one
    EXPECT_EQ(paintedOnMain, 0);
    engine.RunFrames(1);
    EXPECT_EQ(render.framesDrawn(), 1u);
    EXPECT_EQ(painted, 2);
    engine.Shutdown();
}

}  // namespace
}  // namespace zv
