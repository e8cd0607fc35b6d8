#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

// True once the component, its object or one of that object's parents has been destroyed: such a
// collider's contacts end without exit callbacks (nothing could safely be handed to them).
inline bool IsBeingDestroyed(const Component& c) {
    if (c.IsDestroying()) return true;
    for (const GameObject* o = c.gameObject(); o != nullptr; o = o->Parent()) {
        if (o->IsDestroying()) return true;
    }
    return false;
}

}  // namespace zv
