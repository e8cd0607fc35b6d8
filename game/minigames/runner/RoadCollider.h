#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/runner/IInteractable.h"

namespace Assets::Src::Scripts::Zorb_Run {

class Road;

// The marker at the right end of a road piece: at the right border it asks for the next piece,
// at the left border it retires its piece.
class RoadCollider final : public zv::Component, public IInteractable {
public:
    zv::Ref<Road> _road;

    void Disable() override;
    bool CheckPossibilityToSpawnRoad() override { return true; }
};

}  // namespace Assets::Src::Scripts::Zorb_Run
