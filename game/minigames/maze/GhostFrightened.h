#pragma once

#include "engine/core/Ref.h"
#include "game/minigames/maze/GhostBehavior.h"

namespace zv {
class SpriteRenderer;
}

// A power pellet's effect on a ghost: half speed and edible. Eaten, the ghost is put back in its
// house and stays there for this behaviour's duration; the fright itself runs to its end.
class GhostFrightened final : public GhostBehavior {
public:
    // The ghost's looks (scene data; a look component switches them).
    zv::Ref<zv::SpriteRenderer> body, eyes, blue, white;
    bool eaten = false;

    static constexpr float kSpeedMultiplier = 0.5f;

    void Enable(float seconds) override;
    void Disable() override;
    // Scaled seconds until the fright ends (0 when it is off).
    float SecondsLeft() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const zv::Collision2D& collision) override;

private:
    double _endsAt = 0.0;
};
