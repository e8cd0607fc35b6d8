#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::Games::Roulette {

// The pointer's swinging motion: its anchored x goes back and forth between -amplitude and
// +amplitude around where it was placed, slowing at the ends like a pendulum. It starts at the
// left end. Scaled time, so it stands still while the game is paused; switched off by disabling it.
class RouletteSwing final : public zv::Component {
public:
    float amplitude = 400.0f;  // reference pixels
    float period = 2.4f;       // seconds for a sweep there and back

    void Awake() override;
    void Update() override;

    // Seconds of swinging so far.
    float elapsed() const { return _elapsed; }

private:
    void Place();

    float _centre = 0.0f;
    float _elapsed = 0.0f;
};

}  // namespace Assets::Scripts::Games::Roulette
