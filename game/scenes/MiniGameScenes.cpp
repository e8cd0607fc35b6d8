/*
 * Registers a loader for each mini-game scene under the name its facts give. When a scene loads,
 * the shared frame is built first and then passed to the playfield builder its type selects.
 */
#include "game/scenes/MiniGameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/minigames/frame/MiniGameFacts.h"
#include "game/scenes/MiniGameFrameBuilder.h"

namespace game {

using Assets::Scripts::Games::MiniGameType;

void RegisterMiniGameScenes(zv::SceneManager& scenes) {
    // A new game needs an entry here and a case in BuildMiniGameScene. The type is captured by
    // value because the loaders outlive this loop.
    for (MiniGameType type : {MiniGameType::ZorbJump, MiniGameType::ZorbRun, MiniGameType::ZorbMan,
                              MiniGameType::ZorbPong, MiniGameType::VimoBird})
        scenes.Register(Assets::Scripts::Games::FactsOf(type).scene, [type](zv::Scene&) { BuildMiniGameScene(type); });
}

void BuildMiniGameScene(MiniGameType type) {
    MiniGameScene scene = BuildMiniGameFrame(type);
    switch (type) {
        case MiniGameType::ZorbJump: BuildZorbJumpPlayfield(scene); break;
        case MiniGameType::ZorbRun: BuildZorbRunPlayfield(scene); break;
        case MiniGameType::ZorbMan: BuildZorbManPlayfield(scene); break;
        case MiniGameType::ZorbPong: BuildZorbPongPlayfield(scene); break;
        case MiniGameType::VimoBird: BuildVimoBirdPlayfield(scene); break;
    }
}

}  // namespace game
