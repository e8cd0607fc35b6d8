#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/minigames/runner/RoadItem.h"

#include <memory>
#include <vector>

namespace zv {
class SpriteRenderer;
}

namespace Assets::Src::Scripts::Zorb_Run {

// A car on the road; it shows one of its pictures, drawn anew each time it is placed.
class Car final : public RoadItem {
public:
    std::vector<std::shared_ptr<zv::Sprite>> _carSprites;
    zv::Ref<zv::SpriteRenderer> _spriteRenderer;

    void OnEnable() override;
};

}  // namespace Assets::Src::Scripts::Zorb_Run
