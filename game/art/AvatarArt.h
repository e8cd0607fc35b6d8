#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// Round profile pictures: a character's head and shoulders on a coloured disc. 128 × 128.
class AvatarArt {
public:
    static constexpr int kCount = 16;
    static std::shared_ptr<zv::Sprite> Avatar(int index);
};

}  // namespace game::art
