/*
 * Checks how the preparer feeds portrait jobs to the shared kit: no more at once than there are
 * workers, and in a window not before a frame has been shown. Its object outlives a scene change
 * and removes itself when the list is done. The tests switch painting ahead on for the shared kit
 * and hand the choice back at the end.
 */
#include "game/art/ArtPreparer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(ArtPreparer, HandsOutOneJobPerWorkerSurvivesTheSceneAndGoesWhenDone) {
    zv::Engine engine(zv::EngineConfig{.workerThreads = 2});
    engine.Scenes().Register("Next", [](zv::Scene&) {});
    ArtKit& kit = ArtKit::Shared();
    kit.SetPaintsAhead(true);
    zv::GameObject* o = zv::GameObject::Create("ArtPreparer");
    // The reference turns empty once the object is destroyed, which is the signal that the
    // preparer has finished.
    zv::Ref<zv::GameObject> preparer = o;
    auto* component = o->AddComponent<ArtPreparer>();
    // Five portraits for two workers, so the jobs cannot all be handed out in one go.
    for (int id : {140, 141, 142, 143, 144}) component->portraits.push_back({id, Rarity::Epic});
    engine.Scenes().RequestLoad("Next");
    int most = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // Records the highest number of pending jobs seen; a single look could miss a brief
            // excess.
            most = std::max(most, kit.pending());
            return !preparer;
        },
        200000));
    EXPECT_EQ(most, 2) << "never more jobs queued than workers";
    for (int id : {140, 141, 142, 143, 144})
        EXPECT_TRUE(kit.Portrait(id, Rarity::Epic)->texture->IsPainted());
    // The kit is shared, so a setting left behind could reach other users of it.
    kit.SetPaintsAhead(std::nullopt);
}

// In a window the first frame comes first: nothing is painted ahead until one has been shown.
TEST(ArtPreparer, WaitsInAWindowUntilTheFirstFrameIsShown) {
    // The dummy video driver and software renderer let a window run work on a machine without a
    // display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    zv::EngineConfig config{.workerThreads = 2};
    config.headless = false;
    zv::Engine engine(config);
    engine.AddSystem<zv::Input>();
    auto& render = engine.AddSystem<zv::RenderSystem>(
        zv::DisplaySettings{.window = true, .width = 54, .height = 96, .openLater = true});
    ArtKit& kit = ArtKit::Shared();
    kit.SetPaintsAhead(true);
    auto* component = zv::GameObject::Create("ArtPreparer")->AddComponent<ArtPreparer>();
    // The first test does not use this id, so the check for an unpainted portrait does not depend
    // on its work.
    component->portraits.push_back({145, Rarity::Epic});
    engine.RunFrames(2);  // frames before the window opens
    EXPECT_EQ(kit.pending(), 0);
    ASSERT_TRUE(render.OpenWindow());
    // Frames are held back for as long as this handle lives, so the window is open but has shown
    // nothing.
    std::shared_ptr<void> hold = render.HoldFrames();
    engine.RunFrames(3);  // frames held back
    EXPECT_EQ(kit.pending(), 0);
    EXPECT_FALSE(kit.Portrait(145, Rarity::Epic)->texture->IsPainted());
    hold.reset();
    engine.RunFrames(2);  // the first shown, then the preparer's turn
    // A worker may already have finished the single job, so either a pending job or a painted
    // portrait proves that it was handed out.
    EXPECT_TRUE(kit.pending() > 0 || kit.Portrait(145, Rarity::Epic)->texture->IsPainted());
    engine.Shutdown();
    kit.SetPaintsAhead(std::nullopt);
}

}  // namespace
}  // namespace game::art
