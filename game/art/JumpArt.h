#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class PlatformKind { Normal, Moving, Breaking };

// The jump game: platforms (192 × 56), the flying enemy (160 × 128), its shot (40 × 40), the
// trampoline (100 × 76) and the clouds behind the field (320 × 150).
class JumpArt {
public:
    static std::shared_ptr<zv::Sprite> Platform(PlatformKind kind);
    static std::shared_ptr<zv::Sprite> Enemy();
    static std::shared_ptr<zv::Sprite> Shot();
    static std::shared_ptr<zv::Sprite> Trampoline();
    static std::shared_ptr<zv::Sprite> Cloud(int variant);
    // The left or right half of a platform's picture, pivoted on its outer end so that it swings
    // down about that end.
    static std::shared_ptr<zv::Sprite> Half(const zv::Sprite& whole, bool right);
};

}  // namespace game::art
