#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class Transform;
}

class GameManagerVimoBird;

// One pair of obstacles with the gap between them, scrolling to the left until it has left the
// screen, when it goes back to the spawner's pool.
class PipesVimoBird final : public zv::Component {
public:
    zv::Ref<GameManagerVimoBird> _gameManagerVimoBird;
    zv::Ref<zv::Transform> top, bottom;
    float speed = 5.0f;     // units per second
    float leftEdge = 0.0f;  // world x at which the pair is retired

    void Init(GameManagerVimoBird* gameManager);

    void Start() override;
    void Update() override;
};
