#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The four ghosts of the maze, by their colour.
enum class GhostColor { Green, Blue, Yellow, Purple };
enum class ArrowSide { Up, Down, Left, Right };

// Which neighbours a wall tile joins: bit 0 up, 1 down, 2 left, 3 right; bits 4 to 7 the
// diagonal walls up-left, up-right, down-left, down-right (they fill an inner corner).
struct WallJoins {
    static constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;
    static constexpr int kUpLeft = 16, kUpRight = 32, kDownLeft = 64, kDownRight = 128;
};

// The maze game: wall tiles that join into rounded outlined blocks, pellets, the four ghosts and
// their frightened looks, and the arrows of the on-screen pad.
class MazeArt {
public:
    static constexpr int kWallTile = 64;  // pixels of one wall tile

    // One tile of wall, joined to its neighbours by `joins` (WallJoins bits); 64 × 64.
    static std::shared_ptr<zv::Sprite> Wall(int joins);
    // The ghost house's door: a bar across the tile, 64 × 64.
    static std::shared_ptr<zv::Sprite> Door();
    // 16 × 16 and 40 × 40.
    static std::shared_ptr<zv::Sprite> Pellet();
    static std::shared_ptr<zv::Sprite> PowerPellet();
    // A ghost looking left or right, 96 × 96.
    static std::shared_ptr<zv::Sprite> Ghost(GhostColor color, bool facingRight);
    // The frightened ghost, blue, or white while the fright runs out.
    static std::shared_ptr<zv::Sprite> FrightenedGhost(bool flashing);
    // Just the eyes, waiting in the house after being eaten.
    static std::shared_ptr<zv::Sprite> GhostEyes(bool facingRight);
    // A bold white arrow on a round button face, 160 × 160.
    static std::shared_ptr<zv::Sprite> Arrow(ArrowSide side);
};

}  // namespace game::art
