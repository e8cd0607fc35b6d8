#pragma once

#include "engine/core/Vector2.h"

namespace zv {

class Component;
class GameObject;
class RectTransform;

// Sizes as the layout sees them: what layout groups and size fitters read from their children.
struct LayoutEngine {
    enum Axis { kWidth = 0, kHeight = 1 };

    // Preferred size along an axis; `width` is the width the object will have (for wrapping text)
    // or < 0 for its current width.
    static float Preferred(const GameObject& object, int axis, float width = -1.0f);
    static float Min(const GameObject& object, int axis);
    static float Flexible(const GameObject& object, int axis);
    // Takes part in its parent's layout (active, not ignoring layout, has a RectTransform).
    static bool TakesPart(const GameObject& object);

    // Something that layout reads changed on `object` (its size, texts, sprite, layout settings, or
    // its being shown): the running UI lays out again what depends on it, and nothing else.
    static void MarkDirty(const GameObject& object);
    static void MarkDirty(const Component& component);
    // An object moved to another parent: everything is laid out again.
    static void MarkHierarchyDirty();

    // While one lives, each object's layout components are looked up once (a layout run asks
    // for the same children's sizes many times). Nothing may add or remove components meanwhile.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace zv
