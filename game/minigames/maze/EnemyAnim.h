#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace zv {
class SpriteRenderer;
}

class Movement;

// Faces a ghost's picture the way the ghost runs; running up or down keeps the last facing.
class EnemyAnim final : public zv::Component {
public:
    std::shared_ptr<zv::Sprite> left, right;

    void Awake() override;
    void Update() override;

private:
    zv::Ref<zv::SpriteRenderer> _renderer;
    zv::Ref<Movement> _movement;
};
