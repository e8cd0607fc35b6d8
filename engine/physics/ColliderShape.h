#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace zv {

// A collider's shape in its body's space, as handed to Box2D (engine side only).
struct ColliderShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;

    const b2Shape& shape() const {
        if (isCircle) return circle;
        return polygon;
    }
};

}  // namespace zv
