// The mini-game table: one row per game, each with its own scene, type, event prefix and keys,
// and every game's scene registered under its name once it exists.
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game::minigames {
namespace {

using Assets::Scripts::Games::MiniGameType;

TEST(MiniGameInfo, EachGameHasItsOwnSceneTypePrefixAndKeys) {
    std::set<std::string> seen;
    std::set<MiniGameType> types;
    for (const MiniGameInfo& game : MiniGames()) {
        SCOPED_TRACE(game.scene);
        for (const char* word : {game.scene, game.analyticsPrefix, game.firstPlayKey, game.scoreKey,
                                 game.bestScoreKey, game.title})
            EXPECT_TRUE(seen.insert(word).second) << word << " twice";
        EXPECT_TRUE(types.insert(game.type).second);
        EXPECT_EQ(&MiniGameOf(game.type), &game);
        EXPECT_FALSE(game.badge.empty());
    }
    EXPECT_EQ(types.size(), 5u);
    // The menu's order is not the type's: menu index 3 is the bird, type 3 the pong.
    EXPECT_STREQ(MiniGameAt(3)->scene, "VimoBird");
    EXPECT_STREQ(MiniGameOf(MiniGameType::ZorbPong).scene, "ZorbPong");
    EXPECT_EQ(MiniGameAt(-1), nullptr);
    EXPECT_EQ(MiniGameAt(5), nullptr);
}

TEST(MiniGameInfo, EveryGameSceneIsRegisteredAndLoadsUnderItsName) {
    zv::test::TempDir dir;
    std::string missing;
    for (const MiniGameInfo& game : MiniGames()) {
        SCOPED_TRACE(game.scene);
        if (game.build == nullptr) {
            missing += std::string(missing.empty() ? "" : ", ") + game.scene;
            continue;
        }
        zv::Engine engine(zv::EngineConfig{.seed = 1, .dataDir = dir.path()});
        RegisterGameScenes(engine.Scenes());
        ASSERT_TRUE(engine.Scenes().LoadNow(game.scene));
        engine.RunFrames(2);
        EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), game.scene);
    }
    if (!missing.empty()) GTEST_SKIP() << "No scene yet for " << missing;
}

}  // namespace
}  // namespace game::minigames
