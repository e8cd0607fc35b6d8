#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace zv {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// A piece of behaviour on a game object. The engine calls the virtual callbacks in the usual order:
// Awake and OnEnable when the object becomes active (at once for a component added to an active
// object; after the builder has finished for objects of a scene being loaded), Start before the
// first Update, OnDisable when it or its object is deactivated, OnDestroy at the end of the frame of
// its Destroy. Overriding a per-frame callback is what makes the engine call it: the base versions
// take the component off that list, so they must never be called from an override.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a timed routine owned by this component: it runs at once up to its first wait and
    // stops when the component's object is deactivated or destroyed. Refused (with an error) on an
    // inactive object, as there would be nothing to run it.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    virtual void StopAllRoutines();
    // Calls `action` after `seconds` of scaled time, as a routine of this component.
    RoutineId Invoke(std::function<void()> action, float seconds);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;

    enum CallbackBits : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    unsigned char callbacks_ = kFixedUpdate | kUpdate | kLateUpdate;
    int frameSlot_ = -1;  // index in the engine's per-frame list while enabled
};

}  // namespace zv

// Template members of Component are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
