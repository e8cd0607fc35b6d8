#pragma once

#include "engine/core/Component.h"
#include "game/minigames/runner/IInteractable.h"

namespace Assets::Src::Scripts::Zorb_Run {

// What the road carries besides its markers: it goes back to its pool when it leaves the road.
class RoadItem : public zv::Component, public IInteractable {
public:
    void Disable() override;
    bool CheckPossibilityToSpawnRoad() override { return false; }
};

}  // namespace Assets::Src::Scripts::Zorb_Run
