#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Assets::Scripts::Games {
class DeathMenuController;
}

namespace Assets::Scripts::Games::Roulette {

class Roulette;
class RouletteIndex;
class RouletteSwing;

// The roulette's pointer. Its tip is the point of its RectTransform (the pivot); the sector under
// it is found geometrically every frame after everything has moved, and once more the moment it
// is shown, so the value is right on the first frame. The sectors are the roulette's
// RouletteIndex children; a sector counts from its left edge up to its right edge.
class RoulettePointer final : public zv::Component {
public:
    // Scene data.
    zv::Ref<Roulette> _roulette;
    zv::Ref<Games::DeathMenuController> _deathMenuController;

    // Stops the pointer for good `time` seconds (scaled) from now, then shows the menu's buttons.
    // A second call while a stop is coming, or after it, changes nothing.
    void PointerStopTimer(float time);
    // Forwards to the game-over menu.
    void ToggleButtons();

    bool IsPointerStopped() const { return _isPointerStopped; }
    // The sector under the tip now, or nullptr between or beside the sectors.
    RouletteIndex* SectorUnderPointer();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    // The menu's buttons appear this long after the pointer first starts, even without a spin.
    static constexpr float kButtonsDelaySeconds = 4.0f;

private:
    zv::Routine StopAfter(float time);
    // Enters the sector under the tip when it is another one than before.
    void FollowSectors();

    zv::Ref<RouletteSwing> _animator;  // found on this object when created
    std::vector<zv::Ref<RouletteIndex>> _sectors;
    zv::Ref<RouletteIndex> _currentSector;
    bool _isPointerStopped = false;
    bool _isStopping = false;
};

}  // namespace Assets::Scripts::Games::Roulette
