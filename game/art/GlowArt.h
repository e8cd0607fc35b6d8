#pragma once

#include "engine/render/Sprite.h"
#include "game/art/PortraitArt.h"

#include <memory>

namespace game::art {

// A round glow in a rarity's colour with soft rays, fading out to nothing at its rim: set behind a
// brawler that is shown large. 512 × 512.
class GlowArt {
public:
    static constexpr int kSize = 512;

    static std::shared_ptr<zv::Sprite> RarityGlow(Rarity rarity);
};

}  // namespace game::art
