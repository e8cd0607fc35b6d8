#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/ContactData.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class b2Contact;
class b2Fixture;

namespace zv {

class Collider2D;

// Two colliders found touching after a step, by Box2D (`contact` set) or by the layer's own
// overlap test of kinematic bodies.
struct ObservedContact {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    const b2Fixture* fixtureA = nullptr;
    const b2Fixture* fixtureB = nullptr;
    bool trigger = false;
    const b2Contact* contact = nullptr;
};

// The touching pairs of one world and the enter/exit callbacks they cause. Contacts are compared
// step by step, so callbacks are never sent from inside the solver. Order: exits queued between
// steps (a collider left), then this step's exits, then its enters; within each group by the
// colliders' creation order. Each event goes to the collider with the lower instance id first.
class ContactTracker {
public:
    ContactTracker() = default;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // During the step, when Box2D finds a new collision: keeps the velocities before the solver
    // separates the bodies, so the enter reports the approach.
    void CaptureBegin(const b2Contact& contact);
    // After the step: the pairs that touch now.
    void Update(const std::vector<ObservedContact>& touching);
    // The collider leaves the simulation: its contacts end now, with exit callbacks unless
    // `silent` or the other side is being destroyed.
    void EndAll(const Collider2D& collider, bool silent);
    // Sends the queued callbacks; callbacks may queue more, which are sent in the same pass.
    void Dispatch();

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    size_t pairCount() const { return active_.size(); }

private:
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Pair {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        int firstId = 0;
        int secondId = 0;
        bool trigger = false;
        ContactData enter;  // as the second collider sees it
        ContactData exit;
        unsigned long long seen = 0;
        bool enterDelivered = false;
        bool cancelled = false;
    };
    struct Event {
        bool enter = false;
        std::shared_ptr<Pair> pair;
    };

    static Key MakeKey(const Collider2D* a, const Collider2D* b);
    std::shared_ptr<Pair> Begin(const Key& key, const ObservedContact& o);
    void End(const std::shared_ptr<Pair>& pair, bool silent);
    void Deliver(const Event& event);
    void Notify(Collider2D& receiver, Collider2D& other, const Event& event, const ContactData& data);

    std::unordered_map<Key, std::shared_ptr<Pair>, KeyHash> active_;
    std::unordered_map<Key, ContactData, KeyHash> begun_;
    std::vector<Event> queue_;
    bool dispatching_ = false;
    unsigned long long serial_ = 0;
};

}  // namespace zv
