#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The pass's pictures.
class PassArt {
public:
    // A claimed prize: its picture faded, stamped with a green tick; the prize's size.
    static std::shared_ptr<zv::Sprite> Claimed(const zv::Sprite& prize);
};

}  // namespace game::art
