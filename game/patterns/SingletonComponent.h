#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "game/patterns/Attributes.h"
#include "game/patterns/SingletonLifetime.h"

#include <string>
#include <vector>

namespace Ironleaf::DesignPatterns::Singletons {

// Base of scene components that exist once: Instance finds the component in the loaded scenes or
// makes an object for it (from the template named by T::Resource, when T carries one). T derives
// from SingletonComponent<T>. Persistent singletons survive scene changes. Once a component of the
// type has been destroyed, no new one is made (the application may be shutting down).
template <typename T>
class SingletonComponent : public zv::Component {
public:
    // The shared component; may be empty (after a destruction, or when its template is missing).
    static T* Instance() {
        if (!_created) CreateInstance();
        return _instance.Get();
    }

protected:
    // True when the instance survives scene changes.
    virtual bool Persistent() const = 0;

    void Awake() override {
        if (_instance) {
            if (Persistent()) zv::Object::DontDestroyOnLoad(gameObject());
            if (_instance.Get() != this) zv::Object::Destroy(gameObject());
        } else if (Persistent()) {
            CreateInstance();
            zv::Object::DontDestroyOnLoad(gameObject());
        }
    }

    void OnDestroy() override {
        KeepWithEngine();
        _created = false;
        _destroyed = true;
    }

private:
    static void CreateInstance();
    static zv::GameObject* MakeObject();

    static void KeepWithEngine() {
        if (_registered) return;
        _registered = true;
        SingletonLifetime::ResetWithEngine([] {
            _instance.Reset();
            _created = false;
            _destroyed = false;
            _registered = false;
        });
    }

    static inline zv::Ref<T> _instance;
    static inline bool _created = false;
    static inline bool _destroyed = false;
    static inline bool _registered = false;
};

template <typename T>
void SingletonComponent<T>::CreateInstance() {
    if (_destroyed) return;
    KeepWithEngine();
    std::vector<T*> found;
    zv::Engine::Current().ForEachComponent([&found](zv::Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
    });
    if (!found.empty()) {
        if (found.size() > 1) {
            zv::Log::Warning(
                "There is more than one instance of Singleton of type '{}'. Keeping the first one. "
                "Destroying the others.",
                zv::TypeName<T>());
            for (size_t i = 1; i < found.size(); ++i) {
                // A duplicate beside the first on one object goes alone, so the first survives.
                const bool shared = found[i]->gameObject() == found[0]->gameObject();
                zv::Object::Destroy(shared ? static_cast<zv::Object*>(found[i]) : found[i]->gameObject());
            }
        }
        _instance = found[0];
        found[0]->gameObject()->SetActive(true);
    } else {
        zv::GameObject* object = MakeObject();
        if (object == nullptr) return;  // logged; the next access tries again
        if (!_instance) {
            T* component = object->GetComponent<T>();
            _instance = component != nullptr ? component : object->AddComponent<T>();
        }
    }
    _created = true;
    _destroyed = false;
}

template <typename T>
zv::GameObject* SingletonComponent<T>::MakeObject() {
    if constexpr (Attributes::HasResourceAttribute<T>) {
        const std::string name(T::Resource.Name);
        zv::GameObject* object = zv::Resources::Instantiate(name);
        if (object == nullptr) {
            zv::Log::Error(
                "[{}::CreateInstance] The template '{}' of singleton type '{}' could not be created",
                zv::ShortTypeName<T>(), name, zv::TypeName<T>());
            return nullptr;
        }
        object->SetName(name);
        return object;
    } else {
        return zv::GameObject::Create(zv::ShortTypeName<T>());
    }
}

}  // namespace Ironleaf::DesignPatterns::Singletons
