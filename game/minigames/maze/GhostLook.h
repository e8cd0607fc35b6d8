#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GhostFrightened;

namespace game::maze {

// How a ghost looks, which its behaviours leave to the scene: its own colours; blue while it is
// frightened, flashing white in the fright's last seconds; only its eyes while it waits in the
// house after being eaten.
class GhostLook final : public zv::Component {
public:
    zv::Ref<GhostFrightened> frightened;

    static constexpr float kFlashSeconds = 2.0f;  // the end of a fright flashes this long
    static constexpr float kFlashPeriod = 0.25f;

    void Update() override;
};

}  // namespace game::maze
