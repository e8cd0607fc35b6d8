#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace zv {

// Finding and calling event handlers on objects.
struct ExecuteEvents {
    // Whether an active, enabled component of the object implements T.
    template <typename T>
    static bool CanHandle(const GameObject* object) {
        if (object == nullptr) return false;
        for (const auto& c : object->Components()) {
            if (dynamic_cast<T*>(c.get()) != nullptr && c->isActiveAndEnabled() && !c->IsDestroying())
                return true;
        }
        return false;
    }

    // The object itself or the nearest ancestor that handles T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o != nullptr; o = o->Parent()) {
            if (CanHandle<T>(o)) return o;
        }
        return nullptr;
    }

    // Calls fn on every handler of T on the object; false when there was none. Handlers may
    // destroy things: the components are collected first and checked before each call.
    template <typename T, typename Fn>
    static bool Execute(GameObject* object, Fn&& fn) {
        if (object == nullptr) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : object->Components()) {
            if (dynamic_cast<T*>(c.get()) != nullptr) handlers.emplace_back(c.get());
        }
        bool any = false;
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (c == nullptr || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
            fn(*dynamic_cast<T*>(c));
            any = true;
        }
        return any;
    }

    // Execute on the handler found up the hierarchy; returns that object or nullptr.
    template <typename T, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
        GameObject* handler = GetEventHandler<T>(object);
        if (handler != nullptr) Execute<T>(handler, fn);
        return handler;
    }
};

}  // namespace zv
