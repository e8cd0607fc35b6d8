/*
 * Walks through the hits of a ray and returns the first that is neither a trigger nor part of the
 * caster, so the result relies on the order RaycastAll gives.
 */
#include "game/minigames/maze/SightRay.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/maze/Directions.h"

namespace game::maze {

std::optional<zv::RaycastHit2D> SightRay(const zv::Component& caster, zv::Vector2 origin,
                                         zv::Vector2 direction, float length, zv::LayerMask layers) {
    if (IsNone(direction)) return std::nullopt;
    const zv::GameObject* self = caster.gameObject();
    for (const zv::RaycastHit2D& hit :
         zv::Physics2D::RaycastAll(origin, direction, length, layers, zv::QueryTriggerInteraction::Ignore)) {
        const zv::Collider2D* c = hit.collider;
        const zv::Rigidbody2D* body = c->attachedRigidbody();
        // The body check catches colliders on child objects: their own object differs from the
        // caster's, but the body they are attached to sits on it.
        if (c->isTrigger() || c->gameObject() == self || (body != nullptr && body->gameObject() == self))
            continue;
        return hit;
    }
    return std::nullopt;
}

}  // namespace game::maze
