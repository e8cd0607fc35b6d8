#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <optional>

namespace zv {
class Component;
}

namespace game::maze {

// The first solid collider on `layers` along a ray from `caster`'s object: trigger areas and the
// caster's own colliders are passed by, however the physics settings treat them. Nothing for a
// zero direction.
std::optional<zv::RaycastHit2D> SightRay(const zv::Component& caster, zv::Vector2 origin,
                                         zv::Vector2 direction, float length, zv::LayerMask layers);

}  // namespace game::maze
