#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace zv {

// An outline for the development overlay: world units (drawn through the main camera), or
// reference pixels when screenSpace is set.
struct DebugShape {
    std::vector<Vector2> points;
    bool closed = true;
    Color color = Color::Green();
    bool screenSpace = false;
};

// A provider of debug outlines (collider shapes from physics, UI hit areas): an engine system the
// renderer asks once per drawn frame while debug drawing is on (F3 with --dev).
class IDebugDrawSource {
public:
    virtual ~IDebugDrawSource() = default;
    virtual void CollectDebugShapes(std::vector<DebugShape>& out) = 0;
};

}  // namespace zv
