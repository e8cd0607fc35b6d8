#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class CaseColor { Blue, Green, Purple, Gold, Red, Black, Aqua, Pink };
inline constexpr int kCaseColorCount = 8;

// Treasure-chest cases: closed, and open with light pouring out. 256 × 256.
class CaseArt {
public:
    static std::shared_ptr<zv::Sprite> Closed(CaseColor color);
    static std::shared_ptr<zv::Sprite> Open(CaseColor color);
};

}  // namespace game::art
