#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The pass's pictures.
class PassArt {
public:
    // A claimed prize: its picture faded, stamped with a green tick, at most `size` pixels across
    // (the size a prize tile shows it at).
    static std::shared_ptr<zv::Sprite> Claimed(const zv::Sprite& prize, int size = 160);
};

}  // namespace game::art
