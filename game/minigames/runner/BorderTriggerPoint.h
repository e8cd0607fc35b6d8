#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/runner/BorderType.h"

namespace Assets::Src::Scripts::Zorb_Run {

class RoadController;

// A border the road passes: ahead of the screen (right) it asks for the next road piece when a
// road's marker reaches it; behind the screen (left) it sends whatever reaches it back to its pool.
// It stands still on a body of its own that never sleeps, as the road's colliders have none.
class BorderTriggerPoint final : public zv::Component {
public:
    zv::Ref<RoadController> _roadController;
    BorderType _borderType = BorderType::Left_side;

    void OnTriggerEnter2D(zv::Collider2D* other) override;
};

}  // namespace Assets::Src::Scripts::Zorb_Run
