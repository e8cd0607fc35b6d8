#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Assets::Scripts::Common {

// A growing pool of scene objects made from one template, for the mini-games' platforms,
// enemies, shots and obstacles. Our scenes are built by code, so the template is the code that
// makes one instance: it builds the object (under `container`, or at the scene root when that is
// null) and returns its T. The pool hands out the first instance, in creation order, whose own
// object is inactive, and makes a new one when every instance is in use; it never shrinks and has
// no upper bound. Users ask for an inactive instance, place it, then activate it, and give it back
// by deactivating it.
//
// "In use" is the object's own active flag, not whether it shows in the hierarchy: an instance
// left active under an inactive parent is still in use, so one object is never handed out twice.
template <typename T>
class ObjectPooler {
public:
    using Template = std::function<T*(zv::Transform* container)>;

    ObjectPooler() = default;
    // Makes `count` instances at once, each inactive.
    ObjectPooler(Template templateObject, std::int32_t count, zv::Transform* container = nullptr)
        : _template(std::move(templateObject)), _container(container), _hasContainer(container != nullptr) {
        for (std::int32_t i = 0; i < count; ++i) CreateObject(false);
    }

    // A free instance, active when `isEnableByDefault`; nullptr (logged) when the template makes
    // nothing.
    T* GetFreeObject(bool isEnableByDefault) {
        std::erase_if(_poolList, [](const zv::Ref<T>& instance) { return !instance; });
        for (const zv::Ref<T>& instance : _poolList) {
            zv::GameObject* object = instance->gameObject();
            if (object->activeSelf()) continue;
            if (isEnableByDefault) object->SetActive(true);
            return instance.Get();
        }
        return CreateObject(isEnableByDefault);
    }

    // Every live instance made so far, in creation order.
    const std::vector<zv::Ref<T>>& PoolList() const { return _poolList; }

private:
    T* CreateObject(bool isEnable) {
        if (_hasContainer && !_container)
            zv::Log::Warning("[ObjectPooler<{}>::CreateObject] The container is gone: made at the scene root",
                             zv::ShortTypeName<T>());
        T* instance = _template ? _template(_container.Get()) : nullptr;
        if (instance == nullptr) {
            zv::Log::Error("[ObjectPooler<{}>::CreateObject] The template made nothing",
                           zv::ShortTypeName<T>());
            return nullptr;
        }
        instance->gameObject()->SetActive(isEnable);
        _poolList.emplace_back(instance);
        return instance;
    }

    Template _template;
    std::vector<zv::Ref<T>> _poolList;
    zv::Ref<zv::Transform> _container;
    bool _hasContainer = false;
};

}  // namespace Assets::Scripts::Common
