#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"

// What the benchmarks of the mini-games share.
namespace bench {

// An engine with the services a mini-game talks to (the profile loaded) and the scenes
// registered, drawing with the software renderer when asked.
struct MiniGameWorld {
    MiniGameWorld() {
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{});
        engine.AddSystem<zv::UISystem>();
        engine.System<zv::AudioSystem>();
        game::RegisterGameScenes(engine.Scenes());
        game::EnsureServices();
        const auto* data = Assets::Scripts::Services::DataService::Instance();
        engine.RunUntil([data] { return data->IsLoaded(); }, 600);
    }

    zv::test::TempDir folder;
    zv::Engine engine{zv::EngineConfig{.development = true, .seed = 1, .dataDir = folder.path()}};
};

}  // namespace bench
