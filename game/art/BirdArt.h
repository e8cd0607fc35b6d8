#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The bird game: a round bird (128 × 112, wing up or down), the pipes (a body that slices in
// height, 112 × 128, and its lip, 136 × 56), the ground strip that tiles in width (256 × 80), the
// wing a brawler flies with (96 × 64, its joint at the right end of its middle), and two strips of
// far scenery that tile in width: clouds (512 × 192) and hills (512 × 160).
class BirdArt {
public:
    static std::shared_ptr<zv::Sprite> Bird(bool wingUp);
    static std::shared_ptr<zv::Sprite> PipeBody();
    static std::shared_ptr<zv::Sprite> PipeCap();
    static std::shared_ptr<zv::Sprite> Ground();
    static std::shared_ptr<zv::Sprite> Wing(bool up);
    static std::shared_ptr<zv::Sprite> Clouds();
    static std::shared_ptr<zv::Sprite> Hills();
};

}  // namespace game::art
