/*
 * Forms a tree in which an object owns its components and children through unique_ptr, while
 * transform_, scene_ and parent_ are borrowed pointers. Create builds the transform and the object
 * and has Place put them into the tree; AddComponent builds a component and hands it to Attach.
 * The component lookups are templates that match by dynamic_cast and build on GetComponent and
 * GetComponents. Those that search downward can pass over inactive subtrees, while the one that
 * searches upward ignores the active flag.
 */
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Scene;
class Transform;

// A named thing in a scene: tag, layer, active flag, a Transform (always its first component),
// other components, and owned children.
class GameObject final : public Object {
public:
    // Creates an object in the scene being built, else in the active scene; with a parent, as its
    // last child. TTransform may be a subclass of Transform (the UI uses RectTransform).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // Active objects named `name` in every loaded scene; the first match in hierarchy order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Can differ from activeSelf: an object created under an inactive parent starts with
    // activeSelf true and this false.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls fn on this object and every descendant, depth first, parents before children.
    template <typename Fn>
    void ForEachInHierarchy(Fn&& fn);

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent);
    Component* Attach(std::unique_ptr<Component> component);

    void RefreshActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> Detach();

    std::string name_;
    // An ordinary string to the lookups: searching for it finds objects whose tag was never set.
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto transform = std::make_unique<TTransform>();
    // Plain new because the constructor is private, out of reach of std::make_unique.
    return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))), parent);
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    // T's constructor runs before Attach sets gameObject_, so component lookups cannot be used
    // inside it.
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        // T need not derive from Component: dynamic_cast also finds an interface the component
        // implements. A component being destroyed can still be in the list, so it is skipped and a
        // later match is returned.
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole subtree, not just of itself.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Depth first: with children A and B, a match on a grandchild under A wins over one on B
    // itself.
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, so its own component wins over a parent's; inactive objects count
    // too.
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename Fn>
void GameObject::ForEachInHierarchy(Fn&& fn) {
    // fn goes down by reference, so one callable keeps its state over the whole tree. It must not
    // take children out of a list being walked: from A, B, C, removing A at index 0 moves B there
    // while i goes on to 1, and B is missed.
    fn(*this);
    // Index loop: fn may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(fn);
}

// Defined in this header because the body needs the complete GameObject type; gameObject_ must
// already be set.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace zv

// Create<>() makes a Transform by default, so users of GameObject get the complete type.
#include "engine/core/Transform.h"
