#pragma once

#include "engine/render/Sprite.h"
#include "game/art/PortraitArt.h"

#include <memory>

namespace game::art {

// Full-screen grounds: gradients with a light pattern (dots, stripes, stars, waves, hills …),
// painted at a third of the 1080 × 1920 reference size (360 × 640) since they are soft; and the
// sunburst backdrops behind a revealed brawler, one per rarity (384 × 384, to spin).
class BackgroundArt {
public:
    static constexpr int kCount = 32;
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    static std::shared_ptr<zv::Sprite> Background(int id);
    static std::shared_ptr<zv::Sprite> RarityBackdrop(Rarity rarity);
};

}  // namespace game::art
