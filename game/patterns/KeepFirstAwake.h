#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Ironleaf::DesignPatterns::Singletons {

// The rule of the long-lived services: the first component of its type to wake becomes `instance`
// and survives every scene change; a later copy (a reloaded scene's) destroys its object.
// Returns whether `self` is the instance: call it first thing in Awake and stop when false.
template <typename T>
bool KeepFirstAwake(zv::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        zv::Object::Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    zv::Object::DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace Ironleaf::DesignPatterns::Singletons
