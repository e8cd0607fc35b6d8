#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The runner game, seen from the side: cars to jump over (256 × 144), a road piece that tiles
// seamlessly in width (256 × 96) and the earth under it, which tiles in width too (256 × 192).
class RunnerArt {
public:
    static constexpr int kCarColors = 4;
    static std::shared_ptr<zv::Sprite> Car(int color);
    static std::shared_ptr<zv::Sprite> Road();
    static std::shared_ptr<zv::Sprite> Earth();
};

}  // namespace game::art
