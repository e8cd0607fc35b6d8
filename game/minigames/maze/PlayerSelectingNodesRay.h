#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class Movement;

namespace zv {
class Transform;
}

namespace Assets::Scripts::ZorbMan {

// The marker ahead of the player: the last tile before the wall the player runs towards. Ghosts
// that cut the player off pursue it; each time it moves the game says so.
class PlayerSelectingNodesRay final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<zv::Transform> _rayPointer;
    zv::LayerMask _layerMask;  // the walls
    zv::Ref<Movement> _movement;

    static constexpr float kRayLength = 28.0f;

    void FixedUpdate() override;
};

}  // namespace Assets::Scripts::ZorbMan
