#pragma once

#include "engine/render/Shape.h"

#include <initializer_list>
#include <vector>

namespace game::art {

// Maps a recipe's own units to canvas pixels: point (x, y) lands at origin + (x, y) × unit. Lets a
// figure be drawn once and placed at any size.
struct ArtGrid {
    zv::Vector2 origin;
    float unit = 1.0f;

    zv::Vector2 P(float x, float y) const { return {origin.x + x * unit, origin.y + y * unit}; }
    float L(float v) const { return v * unit; }
    zv::Shape Circle(float x, float y, float r) const { return zv::Shape::Circle(P(x, y), L(r)); }
    zv::Shape Ellipse(float x, float y, float rx, float ry) const {
        return zv::Shape::Ellipse(P(x, y), {L(rx), L(ry)});
    }
    zv::Shape Box(float x, float y, float w, float h, float r) const {
        return zv::Shape::RoundedRect(origin.x + x * unit, origin.y + y * unit, w * unit, h * unit, r * unit);
    }
    zv::Shape Poly(std::initializer_list<zv::Vector2> points) const {
        std::vector<zv::Vector2> out;
        for (zv::Vector2 p : points) out.push_back(P(p.x, p.y));
        return zv::Shape::Polygon(std::move(out));
    }
    zv::Shape Line(std::initializer_list<zv::Vector2> points, float thickness) const {
        std::vector<zv::Vector2> out;
        for (zv::Vector2 p : points) out.push_back(P(p.x, p.y));
        return zv::Shape::Polyline(std::move(out), L(thickness));
    }
};

}  // namespace game::art
