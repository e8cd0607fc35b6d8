#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class SpriteRenderer;
}

class GameManagerVimoBird;

// A scrolling layer of the bird game's scenery: its tiled surface slides `animationSpeed` copies
// of its picture per second until the play is over.
class ParallaxVimoBird final : public zv::Component {
public:
    zv::Ref<GameManagerVimoBird> _gameManagerVimoBird;
    zv::Ref<zv::SpriteRenderer> meshRenderer;  // found on the same object
    float animationSpeed = 1.0f;

    void Awake() override;
    void Update() override;
};
