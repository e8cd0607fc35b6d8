#pragma once

#include "engine/physics/LayerMask.h"

namespace Assets::Scripts::Zorb_Jump {

// The physics layers of the jump scene. Bodies keep to their own pairs through their excluded
// layers (no global collision rules), so other scenes are free to use the same numbers.
struct JumpLayers {
    static constexpr int Jumper = 8;
    // Everything the character lands on: platforms, an enemy's top, breaking platforms and
    // trampolines. The character passes through them while it rises.
    static constexpr int Platform = 9;
    static constexpr int Enemy = 10;
    static constexpr int Projectile = 11;
    static constexpr int DeathZone = 12;

    static constexpr zv::LayerMask Mask(int layer) { return zv::LayerMask::Layer(layer); }
};

}  // namespace Assets::Scripts::Zorb_Jump
