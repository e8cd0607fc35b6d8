/*
 * Gives the physics tests a fresh engine each, short helpers for building objects, and a log of
 * contact callbacks. Box and Body create objects, Record attaches a ContactRecorder that appends
 * to the fixture's event list, Steps advances the engine, and Events filters the list afterwards.
 * The list is in delivery order across all recorded objects, so tests can compare order as well as
 * counts.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::test {

// One contact callback as a component saw it.
struct ContactEvent {
    std::string kind;   // "TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionExit"
    std::string self;   // the receiving object
    std::string other;  // the other collider's object
    // This and the two fields below stay zero for trigger events, which carry no contact geometry.
    Vector2 relativeVelocity;
    Vector2 normal;
    int contactCount = 0;
};

// Records every contact callback of its object into a shared log; `react` runs after recording.
class ContactRecorder final : public Component {
public:
    // The log is not owned and has to outlive the steps in which callbacks arrive.
    explicit ContactRecorder(std::vector<ContactEvent>* log) : log_(log) {}

    void OnTriggerEnter2D(Collider2D* other) override { Trigger("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Trigger("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Collide("CollisionEnter", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Collide("CollisionExit", c); }

    std::function<void(const ContactEvent&)> react;

private:
    void Trigger(const char* kind, Collider2D* other) { Record({kind, name(), other->name(), {}, {}, 0}); }
    void Collide(const char* kind, const Collision2D& c) {
        // With no contact points there is no first one to read, so the normal stays zero.
        const Vector2 normal = c.contactCount > 0 ? c.GetContact(0).normal : Vector2{};
        Record({kind, name(), c.gameObject()->name(), c.relativeVelocity, normal, c.contactCount});
    }
    void Record(const ContactEvent& e) {
        // Stored first, so the event is kept even if react throws or changes the scene.
        log_->push_back(e);
        if (react) react(e);
    }

    std::vector<ContactEvent>* log_;
};

// A fresh headless engine per test, with helpers to build bodies and colliders.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : engine_(MakeConfig()) {}

    // Static because it runs in the constructor's initialiser list, before the engine exists.
    static EngineConfig MakeConfig() {
        EngineConfig c;
        c.seed = 1;
        c.frameTime = Time::kDefaultFixedDeltaTime;  // one fixed step per frame
        return c;
    }

    GameObject* Box(const std::string& name, Vector2 position, Vector2 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    GameObject* Body(const std::string& name, Vector2 position, Vector2 size, RigidbodyType2D type,
                     bool trigger = false) {
        GameObject* go = Box(name, position, size, trigger);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return go;
    }

    // Calling this twice for one object adds a second recorder, and each contact is then logged
    // twice.
    ContactRecorder* Record(GameObject* go) { return go->AddComponent<ContactRecorder>(&events_); }

    // Returns copies in delivery order; leaving out `self` matches every receiver.
    std::vector<ContactEvent> Events(const std::string& kind, const std::string& self = {}) const {
        std::vector<ContactEvent> out;
        for (const auto& e : events_) {
            if (e.kind == kind && (self.empty() || e.self == self)) out.push_back(e);
        }
        return out;
    }

    void Steps(int n) { engine_.RunFrames(n); }

    Engine engine_;
    std::vector<ContactEvent> events_;
};

}  // namespace zv::test
