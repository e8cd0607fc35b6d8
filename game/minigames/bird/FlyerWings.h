#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>

namespace zv {
class SpriteRenderer;
}

class PlayerVimoBird;

// The wings the flyer wears: raised while it rises after a kick, lowered while it sinks.
class FlyerWings final : public zv::Component {
public:
    zv::Ref<PlayerVimoBird> _player;
    std::array<zv::Ref<zv::SpriteRenderer>, 2> _wings;
    std::shared_ptr<zv::Sprite> _up, _down;
    // Vertical speed (units per second) above which the wings are up.
    static constexpr float kRisingSpeed = 1.0f;

    void LateUpdate() override;
};
