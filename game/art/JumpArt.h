#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class PlatformKind { Normal, Moving, Breaking };

// The jump game: platforms (192 × 56), the flying enemy (160 × 128) and
// its shot (40 × 40).
class JumpArt {
public:
    static std::shared_ptr<zv::Sprite> Platform(PlatformKind kind);
    static std::shared_ptr<zv::Sprite> Enemy();
    static std::shared_ptr<zv::Sprite> Shot();
};

}  // namespace game::art
