#pragma once

#include "engine/core/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace game::maze {

// A tile of the board: column from the left, row from the top.
struct Tile {
    int c = 0;
    int r = 0;
    bool operator==(const Tile&) const = default;
};

// A rectangle of tiles, both corners included.
struct TileRect {
    Tile from;
    Tile to;
};

// A junction, corner or dead end of the corridors, with its exits.
struct NodeTile {
    Tile tile;
    bool up = false, down = false, left = false, right = false;
};

// A tunnel's two ends on opposite sides of the board, in the same row.
struct PassagePair {
    Tile left;
    Tile right;
};

// The board as drawn in the maze's asset, one character a tile:
//   '#' wall, '.' corridor with a pellet, 'o' corridor with a power pellet, ' ' corridor without,
//   'P' the player's start (a corridor without a pellet), '=' a tunnel end on the left or right
//   border, '-' the ghost house's door, 'H' the inside of the ghost house.
// Corridors are one tile wide. Nodes stand on every corridor tile that is not a straight piece
// (junctions, corners and dead ends) and are found from the walls, so they cannot disagree with
// them. World positions: tile centres on whole units, the board centred on the origin.
class MazeLayout {
public:
    // The layout, or nothing with `error` saying what is wrong: rows of one length, known
    // characters, one start, a house with a door, a closed border but for paired tunnel ends,
    // corridors one tile wide and nodes at least two tiles apart.
    static std::optional<MazeLayout> FromRows(std::vector<std::string> rows, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    char At(Tile t) const;
    // Walking tiles: corridors, the start and tunnel ends.
    bool IsCorridor(Tile t) const;
    bool IsWall(Tile t) const { return At(t) == '#'; }

    zv::Vector2 World(Tile t) const;
    // The tile under a world position.
    Tile TileAt(zv::Vector2 world) const;

    const std::vector<NodeTile>& nodes() const { return nodes_; }
    const std::vector<Tile>& pellets() const { return pellets_; }
    const std::vector<Tile>& powerPellets() const { return powerPellets_; }
    const std::vector<PassagePair>& passages() const { return passages_; }
    const std::vector<Tile>& doors() const { return doors_; }
    Tile start() const { return start_; }
    // The walls as few rectangles as a row-then-column merge gives (fewer seams for sliding bodies).
    std::vector<TileRect> WallRects() const;

private:
    std::string Check() const;
    void Survey();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::string> rows_;
    std::vector<NodeTile> nodes_;
    std::vector<Tile> pellets_;
    std::vector<Tile> powerPellets_;
    std::vector<PassagePair> passages_;
    std::vector<Tile> doors_;
    Tile start_;
};

}  // namespace game::maze
