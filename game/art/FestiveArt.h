#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The pictures of the daily rewards and of the New Year: the calendar's button, the gift and the
// festive decorations the menu shows in the season.
class FestiveArt {
public:
    // A tear-off calendar page with rings and a ticked day, 256 × 256.
    static std::shared_ptr<zv::Sprite> Calendar();
    // A red gift box with a gold ribbon and bow, 256 × 256.
    static std::shared_ptr<zv::Sprite> Gift();
    // A six-armed snowflake, white with a soft blue edge, 64 × 64.
    static std::shared_ptr<zv::Sprite> Snowflake();
    // A fir tree with a star on top, drawn as the kit's icons are, 64 × 64.
    static std::shared_ptr<zv::Sprite> FirTree();
    // A sagging string of coloured lights across the screen, 1080 × 120.
    static std::shared_ptr<zv::Sprite> Garland();
    // A drift of snow to lie on top of a button, 512 × 96.
    static std::shared_ptr<zv::Sprite> SnowCap();
};

}  // namespace game::art
