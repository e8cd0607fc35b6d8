#pragma once

#include "engine/core/Random.h"
#include "engine/render/PixelCanvas.h"

namespace game::art {

enum class Pattern {
    None,
    Dots,
    Stripes,
    Rings,
    Bubbles,
    Chevrons,
    Clouds,
    Hills,
    Stars,
    Diamonds,
    Waves,
    Confetti,
    Sunburst
};

// The light patterns laid over a background's gradient: mostly translucent white so text on top
// stays readable; hills and clouds draw scenery in the ground's own colours.
class BackgroundPatterns {
public:
    static void Paint(zv::PixelCanvas& canvas, Pattern pattern, zv::Color ground, zv::Random& rng);
};

}  // namespace game::art
