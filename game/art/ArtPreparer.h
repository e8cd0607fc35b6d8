#pragma once

#include "engine/core/Component.h"
#include "game/art/ArtKit.h"

#include <cstddef>
#include <vector>

namespace game::art {

// Paints portraits ahead of need on the worker threads without crowding them: it hands the shared
// kit one job per worker at a time, so other worker jobs (the save files' reads and writes) wait
// behind one picture at most, and a run that ends early leaves no long queue to finish. It
// survives scene changes and removes itself once every portrait is painted. In a window it starts
// once the first frame is shown (not while the window is still to open).
class ArtPreparer : public zv::Component {
public:
    // Scene data: what to paint, in this order.
    std::vector<ArtKit::PortraitRequest> portraits;

    void Awake() override;
    void Update() override;

private:
    size_t next_ = 0;
};

}  // namespace game::art
