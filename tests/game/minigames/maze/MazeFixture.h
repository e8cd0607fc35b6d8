#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameServices.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/MazeSettings.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/ZorbManPlayer.h"
#include "game/scenes/ZorbManSceneParts.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SceneQueries.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace maze_test {

using Assets::Scripts::Games::DeathMenuController;
using game::maze::kDown;
using game::maze::kLeft;
using game::maze::kRight;
using game::maze::kUp;
using game::maze::MazeSettings;
using game::maze::Tile;
using game::test::Sent;
using game::test::Shown;
using game::test::TextOf;

// Small boards of the tests' own. A ladder: junctions along the bottom row, two dead ends on the
// right; the player starts bottom left, running right.
inline const std::vector<std::string> kLadder = {
    "###########", "#.........#", "#.#.#-#.#.#", "#.#.#H#.#.#", "#.#.###.###", "#P........#", "###########",
};
// A ring of corridors without pellets round the house, so nothing but the ghosts' own rules turns
// them; the player starts bottom left.
inline const std::vector<std::string> kBareRing = {
    "###########", "#         #", "# ###-### #", "# ###H### #", "# ####### #", "#P        #", "###########",
};

// The maze game over the services, for a registered player who has seen the help: the game's own
// scene ("ZorbMan"), or a small board of the test's own built by the game's board builder.
class MazeTest : public game::test::PlayTest {
protected:
    MazeTest() {
        game::EnsureServices();
        data = game::test::DataService::Instance();
        EXPECT_TRUE(engine().RunUntil([this] { return data->IsLoaded(); }, 600));
        data->SetAuthorization(2);
        zv::Prefs::SetInt("infoMiniGame3", 1);
    }

    void OpenMaze() {
        engine().Scenes().LoadNow("ZorbMan");
        engine().RunFrames(1);
        settings = *MazeSettings::Load(zv::Paths::AssetsPath() / "maze.json");
        Found();
    }
    // `rows` with the house's points, `ghosts` and `blindZones` as the asset writes them.
    void OpenBoard(const std::vector<std::string>& rows, Tile inside, Tile outside,
                   const std::string& ghosts = "", const std::string& blindZones = "") {
        std::string board;
        for (const std::string& row : rows) board += (board.empty() ? "\"" : ", \"") + row + "\"";
        const std::string json = fmt::format(
            R"({{"board": [{}], "player": {{"speed": 8}}, "home": {{"inside": [{}, {}], "outside": [{}, {}]}},
                "ghosts": [{}], "blindZones": [{}]}})",
            board, inside.c, inside.r, outside.c, outside.r, ghosts, blindZones);
        const auto parsed = MazeSettings::Parse(json, "test board");
        ASSERT_TRUE(parsed.has_value());
        settings = *parsed;
        engine().Scenes().Register("TestBoard", [s = settings](zv::Scene&) {
            game::zorbman::BuildMazeBoard(s, zv::GameObject::Create("World")->transform());
        });
        engine().Scenes().LoadNow("TestBoard");
        engine().RunFrames(1);
        Found();
    }
    // A ghost of the test board as the asset writes one.
    static std::string GhostAt(const char* kind, Tile t, const char* direction, const char* target,
                               const std::string& more = "") {
        return fmt::format(
            R"({{"kind": "{}", "tile": [{}, {}], "initialDirection": "{}", "target": "{}"{}}})", kind, t.c,
            t.r, direction, target, more);
    }

    // World position of a tile of the open board.
    zv::Vector2 W(Tile t) const { return settings.layout.World(t); }
    zv::Vector2 PlayerAt() const { return player->transform()->position().xy(); }
    static zv::Vector2 At(const zv::Component* c) { return c->transform()->position().xy(); }
    static Ghost* GhostNamed(const std::string& name) {
        zv::GameObject* o = zv::GameObject::Find(name);
        return o != nullptr ? o->GetComponent<Ghost>() : nullptr;
    }
    static double Now() { return zv::Time::time(); }
    // Runs until `done` holds (true) or `seconds` have passed (false).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, static_cast<int>(seconds / engine().Config().frameTime) + 1);
    }

    game::test::DataService* data = nullptr;
    MazeSettings settings;
    GameManager* game = nullptr;
    ZorbManPlayer* player = nullptr;
    DeathMenuController* menu = nullptr;

private:
    void Found() {
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        player = game->zorbMan.Get();
        ASSERT_NE(player, nullptr);
        menu = game->_deathMenuController.Get();
    }
};

}  // namespace maze_test
