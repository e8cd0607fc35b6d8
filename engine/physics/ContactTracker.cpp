/*
 * Turns per-step lists of touching collider pairs into enter and exit callbacks by comparing them
 * with the pairs kept from before. CaptureBegin runs during the step and stores contact data,
 * Update runs after it and uses that data up, and Dispatch then calls the components. Pairs are
 * shared between the active map and the event queue, so an exit can still be delivered after its
 * pair has left the map. Contact data is stored as the second collider sees it, and the first one
 * gets a flipped copy.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Lifetime.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace zv {
namespace {

Vector2 BodyVelocity(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb != nullptr ? rb->velocity() : Vector2{};
}

// Built from the receiver's side: `collider` is what it hit and `otherCollider` is the receiver
// itself. The data must already be turned to the receiver's view.
Collision2D MakeCollision(Collider2D& receiver, Collider2D& other, const ContactData& data) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &receiver;
    c.rigidbody = other.attachedRigidbody();
    c.otherRigidbody = receiver.attachedRigidbody();
    c.relativeVelocity = data.relativeVelocity;
    c.contacts = data.points;
    c.contactCount = data.count;
    return c;
}

}  // namespace

// The mixing depends on order, so (a, b) and (b, a) hash differently; MakeKey has to order a pair
// before any lookup.
size_t ContactTracker::KeyHash::operator()(const Key& k) const {
    const size_t h1 = std::hash<const void*>{}(k.first);
    const size_t h2 = std::hash<const void*>{}(k.second);
    // The golden-ratio constant at the width of size_t (32 bits in the browser build).
    return h1 ^ (h2 + static_cast<size_t>(0x9e3779b97f4a7c15ull) + (h1 << 6) + (h1 >> 2));
}

// Orders by instance id, so a pair gives one key whichever way round it is reported: ids 7 and 3
// give the key (3, 7). Both pointers are dereferenced and must not be null.
ContactTracker::Key ContactTracker::MakeKey(const Collider2D* a, const Collider2D* b) {
    return a->GetInstanceID() < b->GetInstanceID() ? Key{a, b} : Key{b, a};
}

void ContactTracker::CaptureBegin(const b2Contact& contact) {
    const b2Fixture* fa = contact.GetFixtureA();
    const b2Fixture* fb = contact.GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    const Key key = MakeKey(ColliderOf(fa), ColliderOf(fb));
    const ContactData d = ContactData::FromContact(contact);
    // FromContact describes fixture B's view, so it is flipped when B is the key's first collider.
    // A later contact of the same pair in this step overwrites the earlier one.
    begun_[key] = key.second == ColliderOf(fb) ? d : d.Flipped();
}

std::shared_ptr<ContactTracker::Pair> ContactTracker::Begin(const Key& key, const ObservedContact& o) {
    const bool aFirst = key.first == o.a;
    auto p = std::make_shared<Pair>();
    p->first = aFirst ? o.a : o.b;
    p->second = aFirst ? o.b : o.a;
    p->firstId = key.first->GetInstanceID();
    p->secondId = key.second->GetInstanceID();
    p->trigger = o.trigger;
    if (o.trigger) return p;
    if (auto it = begun_.find(key); it != begun_.end()) {
        p->enter = it->second;
    } else if (o.contact != nullptr) {
        const ContactData d = ContactData::FromContact(*o.contact);
        p->enter = ColliderOf(o.contact->GetFixtureB()) == key.second ? d : d.Flipped();
    } else {
        // With no Box2D contact to read, the fixtures are passed in key order, which gives the
        // second collider's view directly.
        p->enter = aFirst ? ContactData::FromFixtures(*o.fixtureA, *o.fixtureB)
                          : ContactData::FromFixtures(*o.fixtureB, *o.fixtureA);
    }
    return p;
}

void ContactTracker::Update(const std::vector<ObservedContact>& touching) {
    // Marks the pairs seen in this step; whatever still holds an older serial after the loop has
    // stopped touching.
    ++serial_;
    std::vector<std::shared_ptr<Pair>> enters;
    std::vector<std::shared_ptr<Pair>> exits;
    for (const ObservedContact& o : touching) {
        const Key key = MakeKey(o.a, o.b);
        if (auto it = active_.find(key); it != active_.end()) {
            if (it->second->trigger == o.trigger) {
                it->second->seen = serial_;
                continue;
            }
            // A trigger became solid or the other way round: a different contact.
            exits.push_back(it->second);
            active_.erase(it);
        }
        auto p = Begin(key, o);
        p->seen = serial_;
        active_.emplace(key, p);
        enters.push_back(std::move(p));
    }
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->second->seen == serial_) {
            ++it;
            continue;
        }
        exits.push_back(it->second);
        it = active_.erase(it);
    }
    auto byCreation = [](const std::shared_ptr<Pair>& x, const std::shared_ptr<Pair>& y) {
        return std::tie(x->firstId, x->secondId) < std::tie(y->firstId, y->secondId);
    };
    std::sort(exits.begin(), exits.end(), byCreation);
    std::sort(enters.begin(), enters.end(), byCreation);
    for (const auto& p : exits) {
        // A dead reference must count as silent, since End dereferences both colliders for the
        // exit velocity.
        const bool silent =
            !p->first || !p->second || IsBeingDestroyed(*p->first) || IsBeingDestroyed(*p->second);
        End(p, silent);
    }
    for (auto& p : enters) queue_.push_back({true, std::move(p)});
    // Captured data belongs to one step; a leftover would give a later enter old velocities.
    begun_.clear();
}

void ContactTracker::EndAll(const Collider2D& collider, bool silent) {
    std::vector<std::shared_ptr<Pair>> ended;
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first.first != &collider && it->first.second != &collider) {
            ++it;
            continue;
        }
        ended.push_back(it->second);
        it = active_.erase(it);
    }
    // The map's order is arbitrary: keep the callbacks in creation order.
    std::sort(ended.begin(), ended.end(), [](const auto& x, const auto& y) {
        return std::tie(x->firstId, x->secondId) < std::tie(y->firstId, y->secondId);
    });
    for (const auto& p : ended) {
        const Collider2D* other = p->first.Get() == &collider ? p->second.Get() : p->first.Get();
        End(p, silent || other == nullptr || IsBeingDestroyed(*other));
    }
}

void ContactTracker::End(const std::shared_ptr<Pair>& pair, bool silent) {
    // Ended before its enter went out (a callback earlier in the same pass): neither is sent.
    if (!pair->enterDelivered) {
        pair->cancelled = true;
        return;
    }
    if (silent) return;
    // Taken now, while both colliders exist, because delivery comes later. It is the first body's
    // velocity as the second sees it: (3, 0) against (1, 0) gives (2, 0).
    pair->exit.relativeVelocity = BodyVelocity(*pair->first) - BodyVelocity(*pair->second);
    queue_.push_back({false, pair});
}

// Follows the last Update or EndAll, not the callbacks, so it can be true before the enter is
// delivered.
bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return active_.find(MakeKey(&a, &b)) != active_.end();
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;  // the running pass sends what is queued now
    dispatching_ = true;
    // The size is read again each turn because callbacks can grow the queue, and a reallocation
    // would break iterators.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Event event = queue_[i];  // a copy: callbacks may queue more
        Deliver(event);
    }
    queue_.clear();
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& event) {
    Pair& p = *event.pair;
    if (event.enter) {
        if (p.cancelled) return;
        // Set before the callbacks run, so a contact ended from inside its own enter still queues
        // an exit.
        p.enterDelivered = true;
    }
    Collider2D* first = p.first.Get();
    Collider2D* second = p.second.Get();
    if (first == nullptr || second == nullptr) return;  // destroyed before delivery
    const ContactData& data = event.enter ? p.enter : p.exit;
    Notify(*first, *second, event, data.Flipped());
    Notify(*second, *first, event, data);
}

void ContactTracker::Notify(Collider2D& receiver, Collider2D& other, const Event& event,
                            const ContactData& data) {
    // The collider's object hears it, and the body's object when the collider sits on a child.
    std::vector<Ref<Component>> targets;
    auto add = [&targets](const GameObject* o) {
        for (const auto& c : o->Components()) targets.emplace_back(c.get());
    };
    add(receiver.gameObject());
    if (const Rigidbody2D* rb = receiver.attachedRigidbody();
        rb != nullptr && rb->gameObject() != receiver.gameObject()) {
        add(rb->gameObject());
    }
    const Ref<Collider2D> self(&receiver);
    const Ref<Collider2D> otherRef(&other);
    const bool trigger = event.pair->trigger;
    for (const Ref<Component>& target : targets) {
        Component* c = target.Get();
        if (c == nullptr || c->IsDestroying() || !c->gameObject()->activeInHierarchy()) continue;
        // An earlier callback may have destroyed either collider, and the remaining targets must
        // not be handed it.
        if (!self || !otherRef) return;
        if (trigger && event.enter) {
            SafeCall(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(&other); });
        } else if (trigger) {
            SafeCall(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(&other); });
        } else {
            // Rebuilt for each target, since an earlier callback may have changed a collider's
            // attached body.
            const Collision2D collision = MakeCollision(receiver, other, data);
            if (event.enter) {
                SafeCall(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(collision); });
            } else {
                SafeCall(*c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(collision); });
            }
        }
    }
}

}  // namespace zv
