#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/MazeSettings.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/ZorbManPlayer.h"
#include "game/scenes/ZorbManSceneParts.h"
#include "tests/game/minigames/frame/FrameFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace maze_test {

using game::maze::MazeSettings;
using game::maze::Tile;

// The maze game over the services, for a registered player who has seen the help: the game's own
// scene ("ZorbMan"), or a small board of the test's own built by the game's board builder.
class MazeTest : public frame_test::FrameTest {
protected:
    MazeTest() { data->SetAuthorization(2); }

    void OpenMaze() {
        Open(frame_test::MiniGameType::ZorbMan);
        Found();
    }
    // `rows` with the house's points and `ghosts` (JSON objects) as the asset gives them.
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
        engine.Scenes().Register("TestBoard", [s = settings](zv::Scene&) {
            game::zorbman::BuildMazeBoard(s, zv::GameObject::Create("World")->transform());
        });
        engine.Scenes().LoadNow("TestBoard");
        engine.RunFrames(1);
        Found();
    }

    // World position of a tile of the open board.
    zv::Vector2 W(Tile t) const { return settings.layout.World(t); }
    zv::Vector2 PlayerAt() const { return player->transform()->position().xy(); }
    static zv::Vector2 At(const zv::Component* c) { return c->transform()->position().xy(); }
    static Ghost* GhostNamed(const std::string& name) {
        zv::GameObject* o = zv::GameObject::Find(name);
        return o != nullptr ? o->GetComponent<Ghost>() : nullptr;
    }
    // A ghost of the test board as the asset writes one.
    static std::string GhostAt(const char* kind, Tile t, const char* direction, const char* target,
                               const std::string& more = "") {
        return fmt::format(
            R"({{"kind": "{}", "tile": [{}, {}], "initialDirection": "{}", "target": "{}"{}}})", kind, t.c,
            t.r, direction, target, more);
    }
    double Now() const { return zv::Time::time(); }
    // A key pressed and let go, as the keyboard would.
    void Press(zv::KeyCode key) { zv::test::Key(engine, key); }
    // Runs until `done` holds (true) or `seconds` have passed (false).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine.RunUntil(done, static_cast<int>(seconds * 60.0) + 1);
    }

    MazeSettings settings;
    GameManager* game = nullptr;
    ZorbManPlayer* player = nullptr;

private:
    void Found() {
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        player = game->zorbMan.Get();
        ASSERT_NE(player, nullptr);
        if (settings.layout.width() == 0)
            settings = *MazeSettings::Load(zv::Paths::AssetsPath() / "maze.json");
    }
};

}  // namespace maze_test
