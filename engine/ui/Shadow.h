#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace zv {

// A copy of the graphic on the same object drawn behind it, moved by effectDistance (reference
// pixels, y up) in effectColor. Softness blurs the edge of flat shapes (panels' drop shadows).
class Shadow : public Component {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 d) { distance_ = d; }
    float softness() const { return softness_; }
    void SetSoftness(float s) { softness_ = s; }

    // Offsets of the copies to draw.
    virtual std::vector<Vector2> Offsets() const { return {distance_}; }

private:
    Color color_ = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 distance_{4.0f, -4.0f};
    float softness_ = 0.0f;
};

// Four copies around the graphic: an outline for text on busy backgrounds.
class Outline : public Shadow {
public:
    std::vector<Vector2> Offsets() const override;
};

}  // namespace zv
