/*
 * Puts piles of bodies to sleep that Box2D's own test leaves awake. AfterStep asks Resting about
 * each awake dynamic body that may sleep, joins touching bodies into groups and puts a group to
 * sleep when nothing in it is restless. rest_ carries each body's window from step to step, so
 * AfterStep has to run once after every step, with that step's length.
 */
#include "engine/physics/PileSleep.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace zv {
namespace {

bool AwakeDynamic(const b2Body* b) {
    return b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled();
}

// Groups of bodies by index, joined pair by pair.
class Groups {
public:
    explicit Groups(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }
    // Entries on the way are pointed at their grandparent, which keeps later walks short: with 0
    // to 1 to 2 to 3, Find(0) leaves 0 pointing at 2.
    size_t Find(size_t i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void Join(size_t a, size_t b) { parent_[Find(a)] = Find(b); }

private:
    std::vector<size_t> parent_;
};

// Made of circles about its centre only: turning on the spot moves nothing it touches.
bool RoundOnly(const b2Body& b) {
    for (const b2Fixture* f = b.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (f->GetType() != b2Shape::e_circle) return false;
        if (static_cast<const b2CircleShape*>(f->GetShape())->m_p.LengthSquared() > 0.0f) return false;
    }
    // A body without fixtures counts as round too.
    return true;
}

}  // namespace

bool PileSleep::Resting(b2Body& body, float dt) {
    const b2Vec2 p = body.GetPosition();
    auto [it, fresh] = rest_.try_emplace(&body, Rest{p.x, p.y, body.GetAngle()});
    Rest& r = it->second;
    r.seen = true;
    if (!fresh) r.time += dt;
    if (r.time >= kTimeToSleep) {
        // Compares just the two ends of the window, so jitter about one spot passes: 0.015 units
        // off is a rest, 0.03 is not.
        r.rested = std::hypot(p.x - r.x, p.y - r.y) <= kRestDistance &&
                   (RoundOnly(body) || std::fabs(body.GetAngle() - r.angle) <= kRestAngle);
        // rested is carried over and holds through the next window, while place and time start
        // again.
        r = Rest{p.x, p.y, body.GetAngle(), 0.0f, r.rested, true};
    }
    // A body knocked to a higher speed in the middle of a window is restless at once, whatever the
    // last window said.
    return r.rested && body.GetLinearVelocity().Length() <= kRestSpeed &&
           (RoundOnly(body) || std::fabs(body.GetAngularVelocity()) <= kRestSpin);
}

void PileSleep::AfterStep(b2World& world, float dt) {
    for (auto& [body, rest] : rest_) rest.seen = false;
    std::vector<b2Body*> awake;
    std::vector<bool> restless;  // by body, then by group
    std::unordered_map<const b2Body*, size_t> indexOf;
    for (b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (!AwakeDynamic(b)) continue;
        indexOf[b] = awake.size();
        awake.push_back(b);
        // A body that may not sleep keeps its group awake, as in Box2D's own islands.
        restless.push_back(!b->IsSleepingAllowed() || !Resting(*b, dt));
    }
    std::erase_if(rest_, [](const auto& entry) { return !entry.second.seen; });  // asleep or gone
    if (awake.empty()) return;

    Groups groups(awake.size());
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        const b2Body* a = c->GetFixtureA()->GetBody();
        const b2Body* b = c->GetFixtureB()->GetBody();
        // Static bodies have no index, so two piles on one floor stay two groups.
        const auto ia = indexOf.find(a), ib = indexOf.find(b);
        if (ia != indexOf.end() && ib != indexOf.end()) {
            groups.Join(ia->second, ib->second);
            continue;
        }
        // A kinematic body that is awake keeps what it touches awake.
        const b2Body* other = ia != indexOf.end() ? b : a;
        const auto mine = ia != indexOf.end() ? ia : ib;
        if (mine != indexOf.end() && other->GetType() == b2_kinematicBody && other->IsAwake())
            restless[mine->second] = true;
    }
    // Only after the last Join is the root of each group settled.
    std::vector<bool> groupRestless(awake.size(), false);
    for (size_t i = 0; i < awake.size(); ++i)
        if (restless[i]) groupRestless[groups.Find(i)] = true;
    for (size_t i = 0; i < awake.size(); ++i) {
        if (groupRestless[groups.Find(i)]) continue;
        awake[i]->SetAwake(false);
        // Once woken, the body must rest a whole new window before it can sleep again here.
        rest_.erase(awake[i]);
    }
}

}  // namespace zv
