/*
 * Places objects in the tree, links components to them and finds objects by name or tag. Ownership
 * moves by unique_ptr: Place hands a new object to its parent's child list or a scene's root list,
 * and Detach takes it out again. Attaching a component or flipping the active flag changes the
 * fields first and then tells the current Engine, which therefore has to exist.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace zv {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    transform->gameObject_ = this;
    // Taken before the move below empties the unique_ptr. The transform goes in first and without
    // Attach, so no OnComponentAttached call is made for it here.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// The loop is written out because std::vector does not promise the order in which it destroys its
// elements.
GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* go = object.get();
    SceneManager& scenes = Engine::Current().Scenes();
    if (parent != nullptr) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->scene_ = p->scene_;
        // activeSelf_ starts true, so the parent alone decides whether the new object is active.
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(object));
    } else {
        Scene* building = scenes.BuildingScene();
        go->scene_ = building != nullptr ? building : &SceneManager::GetActiveScene();
        go->scene_->roots_.push_back(std::move(object));
    }
    return go;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().OnComponentAttached(c);
    return c;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // The object must be in the list chosen here, since the search result is used unchecked.
    // scene_ stays as it was, and dropping the returned pointer destroys the object with its
    // subtree.
    auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().OnActiveChanged(this);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    ForEachInHierarchy([scene](GameObject& o) { o.scene_ = scene; });
}

namespace {

template <typename Match>
void Collect(Match&& match, std::vector<GameObject*>& out, bool firstOnly) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            bool done = false;
            root->ForEachInHierarchy([&](GameObject& o) {
                // done only mutes the walk: the rest of this root's tree is still visited, and the
                // check after it skips the later roots and scenes.
                if (done || !o.activeInHierarchy() || o.IsDestroying() || !match(o)) return;
                out.push_back(&o);
                done = firstOnly;
            });
            if (done) return;
        }
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> out;
    Collect([name](const GameObject& o) { return o.name() == name; }, out, true);
    return out.empty() ? nullptr : out.front();
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Collect([tag](const GameObject& o) { return o.tag() == tag; }, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Collect([tag](const GameObject& o) { return o.tag() == tag; }, out, false);
    return out;
}

}  // namespace zv
