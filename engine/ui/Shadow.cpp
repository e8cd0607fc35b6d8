/*
 * Mirrors one distance across both axes to place an outline's four diagonal copies.
 */
#include "engine/ui/Shadow.h"

namespace zv {

std::vector<Vector2> Outline::Offsets() const {
    const Vector2 d = effectDistance();
    return {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
}

}  // namespace zv
