#pragma once

#include <memory>
#include <string>

namespace zv {

class GameObject;

// Shared between an object and every Ref to it; cleared when the object is really destroyed.
struct ObjectToken {
    class Object* object = nullptr;
};

// Base of game objects and components: a name, an instance id, and a token that weak references
// (Ref<T>) check, so a reference to a destroyed object reads as empty instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }

    // Queues the object for destruction at the end of the frame (a game object with its children
    // and components, or one component). Safe to call twice or on nullptr.
    static void Destroy(Object* object);
    // Moves a root game object (or the root of the given object) to the set that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // True once Destroy has been called; the object stays usable until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

protected:
    Object();

private:
    friend class Engine;
    std::shared_ptr<ObjectToken> token_;
    int instanceId_;
    bool destroying_ = false;
};

}  // namespace zv
