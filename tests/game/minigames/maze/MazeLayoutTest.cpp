// The board's data: what the asset holds, and the faults a board is refused for.
#include "engine/core/LogCapture.h"
#include "engine/platform/Paths.h"
#include "game/minigames/maze/MazeSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace maze_test {
namespace {

using game::maze::MazeLayout;
using game::maze::MazeSettings;
using game::maze::NodeTile;
using game::maze::Tile;

// Turns boards written as strings or JSON into layouts and settings, then checks the geometry that
// comes out or the reason given for a refusal. No scene is opened: small boards go straight
// through Layout(), and only the first test reads the real asset. Tiles are written {column, row}
// from zero at the top left, so {3, 5} is the fourth character of the sixth string.
const std::vector<std::string> kSmall = {
    "#########", "#.......#", "#.##-##.#", "=.#HHH#.=", "#.#####.#", "#o..P..o#", "#########",
};

// On refusal the result is empty and `error` holds the reason, which the tests print or search.
std::optional<MazeLayout> Layout(std::vector<std::string> rows, std::string& error) {
    return MazeLayout::FromRows(std::move(rows), error);
}

TEST(MazeLayout, TheGamesBoardFillsThePortraitScreenWithNodesTwoTilesApart) {
    const auto settings = MazeSettings::Load(zv::Paths::AssetsPath() / "maze.json");
    ASSERT_TRUE(settings.has_value());
    const MazeLayout& board = settings->layout;
    EXPECT_EQ(board.width(), 19);
    EXPECT_EQ(board.height(), 21);
    EXPECT_EQ(board.powerPellets().size(), 4u);
    // A lower bound, unlike the exact counts around it: pellets may be moved or dropped as long as
    // 160 stay.
    EXPECT_GE(board.pellets().size(), 160u);
    EXPECT_EQ(board.passages().size(), 2u);
    EXPECT_EQ(settings->ghosts.size(), 4u);
    // Every kind once.
    std::set<Movement::PersonType> kinds;
    // The set drops duplicates, so four entries from four ghosts mean that no kind repeats.
    for (const auto& g : settings->ghosts) kinds.insert(g.kind);
    EXPECT_EQ(kinds.size(), 4u);
    // The start is a junction, so the player's trail begins there.
    const auto& nodes = board.nodes();
    EXPECT_TRUE(
        std::any_of(nodes.begin(), nodes.end(), [&](const NodeTile& n) { return n.tile == board.start(); }));
}

TEST(MazeLayout, NodesStandOnCornersJunctionsAndDeadEndsWithTheirExits) {
    std::string error;
    const auto board = Layout(
        {"#######", "#.....#", "#.#-#.#", "#.#H#.#", "#.###.#", "#P....#", "###.###", "###.###", "#######"},
        error);
    ASSERT_TRUE(board) << error;
    const auto at = [&](Tile t) -> const NodeTile* {
        for (const NodeTile& n : board->nodes())
            if (n.tile == t) return &n;
        return nullptr;
    };
    const NodeTile* corner = at({1, 1});
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(!corner->up && corner->down && !corner->left && corner->right);
    const NodeTile* junction = at({3, 5});
    ASSERT_NE(junction, nullptr);
    EXPECT_TRUE(!junction->up && junction->down && junction->left && junction->right);
    const NodeTile* deadEnd = at({3, 7});
    ASSERT_NE(deadEnd, nullptr);
    EXPECT_TRUE(deadEnd->up && !deadEnd->down && !deadEnd->left && !deadEnd->right);
    EXPECT_EQ(at({1, 3}), nullptr);  // a straight piece
    EXPECT_EQ(at({3, 1}), nullptr);  // above the door: the door is no exit
    // The board is centred on the world's origin with y pointing up: 7 columns put column 0 at -(7
    // - 1) / 2 = -3, and 9 rows put row 0 at (9 - 1) / 2 = 4.
    EXPECT_EQ(board->World({0, 0}).x, -3.0f);
    EXPECT_EQ(board->World({0, 0}).y, 4.0f);
    // A position belongs to the nearest tile centre: -2.1 + 3 = 0.9 gives column 1 and 4 + 0.9 =
    // 4.9 gives row 5. Cutting off the fraction would give {0, 4}.
    EXPECT_TRUE(board->TileAt({-2.1f, -0.9f}) == (Tile{1, 5}));
}

TEST(MazeLayout, WallRectanglesCoverEveryWallTileOnce) {
    std::string error;
    const auto board = Layout(kSmall, error);
    ASSERT_TRUE(board) << error;
    // A multiset keeps repeats, so a tile under two overlapping rectangles is counted twice and
    // the comparison fails; a plain set would hide it. Both corners of a rectangle are inclusive.
    std::multiset<std::pair<int, int>> covered;
    for (const auto& rect : board->WallRects())
        for (int r = rect.from.r; r <= rect.to.r; ++r)
            for (int c = rect.from.c; c <= rect.to.c; ++c) covered.insert({c, r});
    std::multiset<std::pair<int, int>> walls;
    for (int r = 0; r < board->height(); ++r)
        for (int c = 0; c < board->width(); ++c)
            if (board->IsWall({c, r})) walls.insert({c, r});
    EXPECT_EQ(covered, walls);
    // Rectangles must really merge tiles, since one per tile would pass the check above. The
    // division is whole: 37 walls allow at most 17 rectangles.
    EXPECT_LT(board->WallRects().size(), walls.size() / 2);
}

TEST(MazeLayout, FaultyBoardsAreRefusedSayingWhy) {
    // `says` is a piece of the expected message, so rewording an error means changing it here too.
    // The row number in the first case counts from zero. In the last case the start is a dead end
    // at {1, 1}, right beside the junction at {2, 1}.
    const struct {
        std::vector<std::string> rows;
        const char* says;
    } cases[] = {
        {{"#####", "#P.#", "#####"}, "row 1 has 4 tiles"},
        {{"#####", "#P.x#", "#####"}, "'x'"},
        {{"#####", "#P.P#", "#-H##", "#####"}, "one start"},
        {{"#####", "#P..#", "#####"}, "ghost house"},
        {{"#####", "#P..#", "#-H#.", "#####"}, "border is open"},
        {{"#####", "=P..#", "#-H##", "#####"}, "no end across"},
        {{"######", "#P...#", "#..#-#", "###H##", "######"}, "wider than one tile"},
        {{"######", "#P...#", "##.#-#", "##.#H#", "######"}, "one tile apart"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Layout(c.rows, error).has_value()) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos)
            << "expected '" << c.says << "', said '" << error << "'";
    }
}

TEST(MazeSettings, AFileThatIsNoMazeIsLoggedAndNothingIsBuiltFromIt) {
    zv::LogCapture log;
    // The control: the last two bad files differ from it in one value each, a negative speed and a
    // house point in row 30 of a 7-row board, so their refusal can't come from anything else.
    const std::string good =
        R"({"board": ["#######", "#.....#", "#.#-#.#", "#.#H#.#", "#.###.#", "#P....#", "#######"],
        "player": {"speed": 8}, "home": {"inside": [3, 3], "outside": [3, 1]}, "ghosts": []})";
    EXPECT_TRUE(MazeSettings::Parse(good, "good").has_value());
    for (const std::string& bad : std::vector<std::string>{
             "{", R"({"board": []})",
             R"({"board": ["#######", "#.....#", "#.#-#.#", "#.#H#.#", "#.###.#", "#P....#", "#######"],
                                     "player": {"speed": -1}, "home": {"inside": [3, 3], "outside": [3, 1]}, "ghosts": []})",
             R"({"board": ["#######", "#.....#", "#.#-#.#", "#.#H#.#", "#.###.#", "#P....#", "#######"],
                                     "player": {"speed": 8}, "home": {"inside": [3, 30], "outside": [3, 1]}, "ghosts": []})"}) {
        EXPECT_FALSE(MazeSettings::Parse(bad, "bad").has_value()) << bad;
    }
    // The message quotes the name given as Parse's second argument, so only a file parsed as "bad"
    // can satisfy this.
    EXPECT_TRUE(log.Contains("[MazeSettings::Parse] 'bad' is not a maze"));
}

}  // namespace
}  // namespace maze_test
