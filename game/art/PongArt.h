#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The pong game: a paddle that slices in height (48 × 192), a ball (64 × 64) and a piece of the
// dashed centre line that tiles in height (16 × 64).
class PongArt {
public:
    static std::shared_ptr<zv::Sprite> Paddle(bool player);
    static std::shared_ptr<zv::Sprite> Ball();
    static std::shared_ptr<zv::Sprite> CentreLine();
};

}  // namespace game::art
