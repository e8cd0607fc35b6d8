#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

// The profile's bread clicker: a plump loaf on its plate, the glass box that "protects" it (closed
// with a padlock, or open with its lid set aside) and the crumbs a tap knocks off.
class BreadArt {
public:
    // 320 × 220.
    static std::shared_ptr<zv::Sprite> Loaf();
    // 360 × 90.
    static std::shared_ptr<zv::Sprite> Plate();
    // 380 × 320; the closed box fits over the loaf on its plate, the open one is the box alone.
    static std::shared_ptr<zv::Sprite> BreadBox(bool open);
    // 300 × 90: the box's lid, lying aside.
    static std::shared_ptr<zv::Sprite> BreadBoxLid();
    // 32 × 32.
    static std::shared_ptr<zv::Sprite> Crumb();
};

}  // namespace game::art
