#pragma once

#include "engine/core/Vector2.h"

namespace zv {

class GameObject;
class RectTransform;

// Sizes as the layout sees them, and the pass that applies size fitters and layout groups from
// the top of a hierarchy down (a parent sizes its children before they arrange theirs).
struct LayoutEngine {
    enum Axis { kWidth = 0, kHeight = 1 };

    // Preferred size along an axis; `width` is the width the object will have (for wrapping text)
    // or < 0 for its current width.
    static float Preferred(const GameObject& object, int axis, float width = -1.0f);
    static float Min(const GameObject& object, int axis);
    static float Flexible(const GameObject& object, int axis);
    // Takes part in its parent's layout (active, not ignoring layout, has a RectTransform).
    static bool TakesPart(const GameObject& object);

    static void Apply(GameObject& root);
};

}  // namespace zv
