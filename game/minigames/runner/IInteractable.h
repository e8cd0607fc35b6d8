#pragma once

namespace Assets::Src::Scripts::Zorb_Run {

// Whatever rides the road and meets the border triggers: cars, coins, gems and the marker at the
// end of each road piece.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Off the road: back to its pool.
    virtual void Disable() = 0;
    // Whether reaching the right border asks for the next road piece (only a road's marker does).
    virtual bool CheckPossibilityToSpawnRoad() = 0;
};

}  // namespace Assets::Src::Scripts::Zorb_Run
