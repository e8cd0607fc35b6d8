/*
 * Gives each object its id and liveness token, and passes destruction and scene persistence on to
 * the running engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zv {
namespace {
int nextInstanceId = 1;  // zero is never a valid id
}

Object::Object() : token_(std::make_shared<ObjectToken>()), instanceId_(nextInstanceId++) {
    token_->object = this;
}

Object::~Object() {
    // References share ownership of the token, so it outlives the object and they can still read
    // the null.
    token_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroying_) return;
    if (dynamic_cast<Transform*>(object) != nullptr) return;  // a transform goes only with its object
    // Set before queueing, so a repeated Destroy returns early and the object is queued once.
    object->destroying_ = true;
    Engine::Current().QueueDestroy(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    // Accepts a game object or a component, which stands for its owner; the whole hierarchy moves
    // by its root.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (go != nullptr) Engine::Current().Scenes().MoveToPersistent(go->Root());
}

}  // namespace zv
