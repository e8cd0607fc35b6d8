/*
 * Turns rows of characters into a checked board and answers geometry questions about it. FromRows
 * stores the rows, lets Check refuse a malformed board, has Survey collect pellets, doors, tunnels
 * and nodes in one pass, and last compares the nodes' spacing. Neighbour tests read tiles through
 * At, which reports everything off the board as wall, so they need no bounds checks of their own.
 */
#include "game/minigames/maze/MazeLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game::maze {
namespace {

constexpr std::string_view kKnown = "#.o P=-H";

std::string Where(Tile t) {
    return fmt::format("({}, {})", t.c, t.r);
}

}  // namespace

// The order matters: sizes are read before the rows are moved away, and Survey runs only on a
// board Check has passed, since it relies on equal row lengths and paired tunnel ends. On success
// `error` is left empty.
std::optional<MazeLayout> MazeLayout::FromRows(std::vector<std::string> rows, std::string& error) {
    MazeLayout layout;
    layout.height_ = static_cast<int>(rows.size());
    layout.width_ = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    layout.rows_ = std::move(rows);
    error = layout.Check();
    if (!error.empty()) return std::nullopt;
    layout.Survey();
    for (const NodeTile& a : layout.nodes_) {
        for (const NodeTile& b : layout.nodes_) {
            // Steps along columns plus rows: nodes at (3, 1) and (4, 1) give 1 and are refused,
            // (3, 1) and (5, 1) give 2 and pass.
            if (std::abs(a.tile.c - b.tile.c) + std::abs(a.tile.r - b.tile.r) == 1) {
                error = fmt::format(
                    "nodes {} and {} are one tile apart: corners and junctions need a "
                    "straight tile between them",
                    Where(a.tile), Where(b.tile));
                return std::nullopt;
            }
        }
    }
    return layout;
}

// Returns the first problem found, or an empty string. Lengths and characters come first because
// the later tests index every row up to width_.
std::string MazeLayout::Check() const {
    if (width_ < 3 || height_ < 3) return "the board needs at least 3 × 3 tiles";
    for (int r = 0; r < height_; ++r) {
        const std::string& row = rows_[static_cast<size_t>(r)];
        if (static_cast<int>(row.size()) != width_)
            return fmt::format("row {} has {} tiles, the first row {}", r, row.size(), width_);
        for (char ch : row)
            if (kKnown.find(ch) == std::string_view::npos)
                return fmt::format("row {} holds '{}', which is no tile", r, ch);
    }
    int starts = 0;
    for (const std::string& row : rows_) starts += static_cast<int>(std::count(row.begin(), row.end(), 'P'));
    if (starts != 1) return fmt::format("the board needs one start 'P', it has {}", starts);
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const Tile t{c, r};
            const bool border = c == 0 || r == 0 || c == width_ - 1 || r == height_ - 1;
            const bool side = (c == 0 || c == width_ - 1) && r > 0 && r < height_ - 1;
            if (At(t) == '=' && !side) return fmt::format("the tunnel end {} is not on a side", Where(t));
            if (At(t) == '=' && At({width_ - 1 - c, r}) != '=')
                return fmt::format("the tunnel end {} has no end across the board", Where(t));
            if (border && At(t) != '#' && At(t) != '=')
                return fmt::format("the border is open at {}", Where(t));
            // Looks at the 2 × 2 square whose top left tile is t; taking each tile as that corner
            // once covers every square.
            if (c + 1 < width_ && r + 1 < height_ && IsCorridor(t) && IsCorridor({c + 1, r}) &&
                IsCorridor({c, r + 1}) && IsCorridor({c + 1, r + 1}))
                return fmt::format("the corridors are wider than one tile at {}", Where(t));
        }
    }
    const auto holds = [this](char ch) {
        return std::any_of(rows_.begin(), rows_.end(),
                           [ch](const std::string& row) { return row.find(ch) != std::string::npos; });
    };
    if (!holds('H') || !holds('-')) return "the board needs a ghost house 'H' with a door '-'";
    return {};
}

// One walk over the board: its pellets, start, doors and tunnels, and its nodes.
void MazeLayout::Survey() {
    for (int r = 0; r < height_; ++r) {
        for (int c = 0; c < width_; ++c) {
            const Tile t{c, r};
            switch (At(t)) {
                case '.':
                    pellets_.push_back(t);
                    break;
                case 'o':
                    powerPellets_.push_back(t);
                    break;
                case 'P':
                    start_ = t;
                    break;
                case '-':
                    doors_.push_back(t);
                    break;
                case '=':
                    if (c == 0) passages_.push_back({t, {width_ - 1, r}});
                    continue;  // tunnel ends are no nodes
                default:
                    break;
            }
            if (!IsCorridor(t)) continue;
            // Doors and the house are no corridor, so a tile in front of a door gets no exit
            // towards it, while a tile beside a tunnel end does.
            NodeTile node{t, IsCorridor({c, r - 1}), IsCorridor({c, r + 1}), IsCorridor({c - 1, r}),
                          IsCorridor({c + 1, r})};
            // Exactly two opposite exits make a straight piece. A corridor tile with no exits at
            // all also becomes a node.
            const bool straight = (node.up && node.down && !node.left && !node.right) ||
                                  (node.left && node.right && !node.up && !node.down);
            if (!straight) nodes_.push_back(node);
        }
    }
}

char MazeLayout::At(Tile t) const {
    if (t.r < 0 || t.r >= height_ || t.c < 0 || t.c >= width_) return '#';
    return rows_[static_cast<size_t>(t.r)][static_cast<size_t>(t.c)];
}

bool MazeLayout::IsCorridor(Tile t) const {
    const char ch = At(t);
    return ch == '.' || ch == 'o' || ch == ' ' || ch == 'P' || ch == '=';
}

// Rows count down while world y grows up, hence the flipped sign. On a 5 × 3 board tile (0, 0)
// lies at (-2, 1) and tile (4, 2) at (2, -1).
zv::Vector2 MazeLayout::World(Tile t) const {
    return {static_cast<float>(t.c) - static_cast<float>(width_ - 1) * 0.5f,
            static_cast<float>(height_ - 1) * 0.5f - static_cast<float>(t.r)};
}

// Rounds to the nearest centre without clamping, so a point off the board gives a tile off it,
// which At reads as wall.
Tile MazeLayout::TileAt(zv::Vector2 world) const {
    return {static_cast<int>(std::lround(world.x + static_cast<float>(width_ - 1) * 0.5f)),
            static_cast<int>(std::lround(static_cast<float>(height_ - 1) * 0.5f - world.y))};
}

std::vector<TileRect> MazeLayout::WallRects() const {
    std::vector<TileRect> done;
    std::vector<TileRect> open;  // runs of the previous row that may grow down
    for (int r = 0; r < height_; ++r) {
        std::vector<TileRect> runs;
        for (int c = 0; c < width_;) {
            if (!IsWall({c, r})) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < width_ && IsWall({c, r})) ++c;
            runs.push_back({{from, r}, {c - 1, r}});
        }
        std::vector<TileRect> next;
        for (TileRect run : runs) {
            // A run grows the rectangle above only when both end columns match: a wall over
            // columns 0 to 4 in rows 0 and 1 becomes one rectangle, but a run over 0 to 2 below it
            // starts a new one.
            auto above = std::find_if(open.begin(), open.end(), [&](const TileRect& o) {
                return o.from.c == run.from.c && o.to.c == run.to.c;
            });
            if (above != open.end()) {
                run.from = above->from;
                open.erase(above);
            }
            next.push_back(run);
        }
        // Whatever is left in `open` found no equal run in this row and can grow no further.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace game::maze
