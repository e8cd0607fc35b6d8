#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The bird game: a round bird (128 × 112, wing up or down), the pipes (a body that slices in
// height, 112 × 128, and its lip, 136 × 56) and the ground strip that tiles in width (256 × 80).
class BirdArt {
public:
    static std::shared_ptr<zv::Sprite> Bird(bool wingUp);
    static std::shared_ptr<zv::Sprite> PipeBody();
    static std::shared_ptr<zv::Sprite> PipeCap();
    static std::shared_ptr<zv::Sprite> Ground();
};

}  // namespace game::art
