#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The main menu's news pictures: wide banners of what is new (a case bursting open, a line-up of
// brawlers, a heap of coins and gems, the pass crown). 512 × 288.
class NewsArt {
public:
    static constexpr int kCount = 4;
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 288;

    static std::shared_ptr<zv::Sprite> Banner(int index);
};

}  // namespace game::art
