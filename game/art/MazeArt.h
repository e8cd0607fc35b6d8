#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class GhostColor { Red, Pink, Cyan, Orange };

// The maze game: glowing wall blocks, pellets and the four ghosts.
class MazeArt {
public:
    // A wall block, sliceable, 48 × 48.
    static std::shared_ptr<zv::Sprite> Wall();
    // 16 × 16 and 40 × 40.
    static std::shared_ptr<zv::Sprite> Pellet();
    static std::shared_ptr<zv::Sprite> PowerPellet();
    // A ghost looking left or right, 96 × 96.
    static std::shared_ptr<zv::Sprite> Ghost(GhostColor color, bool facingRight);
    // The frightened ghost, blue, or white while the fright runs out.
    static std::shared_ptr<zv::Sprite> FrightenedGhost(bool flashing);
    // Just the eyes, going home after being eaten.
    static std::shared_ptr<zv::Sprite> GhostEyes(bool facingRight);
};

}  // namespace game::art
