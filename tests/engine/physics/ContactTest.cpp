/*
 * Checks which contact callbacks are sent, to whom and in what order, above all when a callback or
 * a setting changes the contact itself. Recorders write into one shared log, and their react hook
 * lets a test destroy, deactivate or alter objects in the middle of the delivery. Changes made
 * between steps show up as exits and enters in the next step. Several tests depend on creation
 * order, since the contact of the collider made first is delivered first. The layer tests run one
 * scene with three ways of excluding a layer.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/LogCapture.h"

#include <stdexcept>

namespace zv::test {
namespace {

using ContactTest = PhysicsTest;

// A dynamic body without gravity overlapping a static trigger from the first step.
struct Overlap {
    GameObject* zone;
    GameObject* visitor;
};

class ContactCallbackTest : public PhysicsTest {
protected:
    // The zone is created before the visitor, which fixes the delivery order that some tests
    // compare. No step is run here, so the caller can still attach recorders before the first
    // enter.
    Overlap MakeOverlap() {
        Overlap o{Box("zone", {0, 0}, {2, 2}, true),
                  Body("visitor", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic)};
        o.visitor->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        return o;
    }
};

TEST_F(ContactCallbackTest, DestroyingAnObjectInsideItsOwnTriggerCallbackIsSafe) {
    Overlap o = MakeOverlap();
    GameObject* second = Box("second", {0.5f, 0}, {2, 2}, true);
    Record(o.zone);
    Record(second);
    // Destroys the visitor from within its first enter, while its contact with the second zone is
    // still to be delivered. The pass must carry on with the object intact.
    Record(o.visitor)->react = [&](const ContactEvent& e) {
        if (e.kind == "TriggerEnter") Object::Destroy(o.visitor);
    };
    const Ref<GameObject> visitor(o.visitor);
    Steps(3);
    EXPECT_FALSE(visitor);
    // Both zones and both of the visitor's callbacks ran; destroyed contacts end without exits.
    EXPECT_EQ(Events("TriggerEnter").size(), 4u);
    EXPECT_TRUE(Events("TriggerExit").empty());
    // The visitor was the one solid collider here, so with triggers ignored the point must be
    // empty, while the next query still finds both zones.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::Everything(), QueryTriggerInteraction::Ignore),
              nullptr);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
}

TEST_F(ContactCallbackTest, DeactivatingInACallbackEndsContactsWithExits) {
    Overlap o = MakeOverlap();
    Record(o.zone);
    // The visitor hears its enter after the zone does, so by the time it deactivates itself the
    // zone already has an enter that needs a matching exit.
    Record(o.visitor)->react = [&](const ContactEvent& e) {
        if (e.kind == "TriggerEnter") o.visitor->SetActive(false);
    };
    Steps(1);
    // The zone hears the enter, then the exit, in the same pass; the inactive visitor hears no exit.
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[0].kind, "TriggerEnter");
    EXPECT_EQ(events_[0].self, "zone");  // its collider was made first
    EXPECT_EQ(events_[1].self, "visitor");
    EXPECT_EQ(events_[2].kind, "TriggerExit");
    EXPECT_EQ(events_[2].self, "zone");
    o.visitor->SetActive(true);
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter", "zone").size(), 2u);
}

TEST_F(ContactCallbackTest, ContactEndedBeforeItsEnterIsDeliveredSendsNothing) {
    Overlap o = MakeOverlap();
    GameObject* second = Box("second", {0, 0}, {2, 2}, true);
    Record(second);
    // The zone's contact comes first, so the second zone goes inactive while its own enter is
    // still waiting. That enter is dropped, and an exit without an enter must not follow.
    Record(o.zone)->react = [&](const ContactEvent&) { second->SetActive(false); };
    Steps(2);
    EXPECT_TRUE(Events("TriggerEnter", "second").empty());
    EXPECT_TRUE(Events("TriggerExit").empty());
}

TEST_F(ContactCallbackTest, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
    Overlap o = MakeOverlap();
    Record(o.zone);
    Steps(1);
    auto* box = o.visitor->GetComponent<BoxCollider2D>();
    box->SetEnabled(false);
    // The collider leaves the simulation at once, but the exit is delivered in the next step.
    EXPECT_FALSE(box->isSimulated());
    Steps(1);
    EXPECT_EQ(Events("TriggerExit", "zone").size(), 1u);
    box->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter", "zone").size(), 2u);
    EXPECT_TRUE(box->IsTouching(*o.zone->GetComponent<Collider2D>()));
}

TEST_F(ContactCallbackTest, ExitsComeBeforeEntersAndEveryComponentHears) {
    GameObject* left = Box("left", {0, 0}, {1, 1}, true);
    Box("right", {1.5f, 0}, {1, 1}, true);
    GameObject* mover = Body("mover", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    Record(left);
    std::vector<std::string> order;
    Record(mover)->react = [&order](const ContactEvent& e) { order.push_back("first " + e.kind); };
    ContactRecorder* second = Record(mover);
    second->react = [&order](const ContactEvent& e) { order.push_back("second " + e.kind); };
    second->SetEnabled(false);  // a disabled component still hears its object's contacts
    Steps(1);
    // The left box ends at 0.5 and the right one starts at 1, so one step swaps the contacts: the
    // mover covers 1.25 to 1.75 afterwards and touches just the right box.
    mover->GetComponent<Rigidbody2D>()->MovePosition({1.5f, 0});  // from the left box into the right
    events_.clear();
    order.clear();
    Steps(1);
    // Two components on the mover hear both the exit and the enter, which makes 4, and the left
    // box adds its exit; the right box has no recorder.
    ASSERT_EQ(events_.size(), 5u);  // the left box and the mover's two components
    EXPECT_EQ(events_[0].kind, "TriggerExit");
    EXPECT_EQ(events_[0].self, "left");
    EXPECT_EQ(events_[3].kind, "TriggerEnter");
    EXPECT_EQ(events_[3].other, "right");
    EXPECT_EQ(order, (std::vector<std::string>{"first TriggerExit", "second TriggerExit",
                                               "first TriggerEnter", "second TriggerEnter"}));
}

TEST_F(ContactCallbackTest, ChildCollidersReportToTheBodyObjectToo) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* body = GameObject::Create("body");
    body->transform()->SetPosition({0, 3});
    body->AddComponent<Rigidbody2D>();
    GameObject* feet = GameObject::Create("feet", body->transform());
    feet->transform()->SetLocalPosition({0, -0.5f});
    // The body object has no collider of its own; this one on the child attaches to the parent's
    // body, so both objects hear its contacts.
    feet->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
    Record(body);
    Record(feet);
    Steps(100);
    EXPECT_EQ(Events("CollisionEnter", "body").size(), 1u);
    EXPECT_EQ(Events("CollisionEnter", "feet").size(), 1u);
    // The feet's bottom (0.1 below them) rests on the ground's top at 0.5.
    EXPECT_NEAR(body->transform()->position().y, 0.5f + 0.1f + 0.5f, 0.02f);
    EXPECT_EQ(feet->GetComponent<Collider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
}

TEST_F(ContactCallbackTest, TurningASolidIntoATriggerSwitchesTheContactKind) {
    GameObject* platform = Box("platform", {0, 0}, {4, 1});
    GameObject* ball = Body("ball", {0, 1.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    Record(ball)->react = [&](const ContactEvent& e) {
        // Switching inside the callback ends the solid contact with its exit and starts a trigger
        // contact for the same pair, so the ball sinks through and leaves with a trigger exit.
        if (e.kind == "CollisionEnter") platform->GetComponent<Collider2D>()->SetIsTrigger(true);
    };
    Steps(60);
    ASSERT_EQ(Events("CollisionEnter").size(), 1u);
    EXPECT_EQ(Events("CollisionExit").size(), 1u);
    EXPECT_EQ(Events("TriggerEnter").size(), 1u);
    EXPECT_EQ(Events("TriggerExit").size(), 1u);  // it fell through
    // Half the platform plus half the ball is 1, so below -1 the two no longer overlap.
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(ContactCallbackTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    Overlap o = MakeOverlap();
    // The recorder logs the event before it calls react, so the zone's enter is counted although
    // its callback throws.
    Record(o.zone)->react = [](const ContactEvent&) { throw std::runtime_error("boom"); };
    Record(o.visitor);
    LogCapture log;
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 2u);
    EXPECT_TRUE(log.Contains("[ContactRecorder::OnTriggerEnter2D] boom"));
}

enum class Exclude { ByRule, ByBody, ByMovingThePlatform };
struct LayerCase {
    const char* name;
    Exclude how;
};

class LayerFilterTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerFilterTest, ExcludingALayerAtRunTimeLetsARestingBodyFallThrough) {
    constexpr int kPlatforms = 8;
    constexpr int kGhostly = 9;
    // Set up front for the case that moves the platform to this layer; until then no object is on
    // it.
    Physics2D::IgnoreLayerCollision(0, kGhostly);
    GameObject* platform = Box("platform", {0, 0}, {4, 1});
    platform->SetLayer(kPlatforms);
    Box("floor", {0, -10}, {20, 1});
    GameObject* ball = Body("ball", {0, 1.5f}, {1, 1}, RigidbodyType2D::Dynamic);
    Record(ball);
    Steps(120);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // A sleeping body keeps its contact and does not fall by itself, so each way of excluding the
    // layer also has to wake the ball.
    ASSERT_FALSE(rb->IsAwake());
    ASSERT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
    switch (GetParam().how) {
        case Exclude::ByRule:
            Physics2D::IgnoreLayerCollision(0, kPlatforms);
            // The rule has no direction: set as (0, 8), it reads the same as (8, 0).
            EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlatforms, 0));
            break;
        case Exclude::ByBody:
            rb->SetExcludeLayers(LayerMask::Layer(kPlatforms));
            break;
        case Exclude::ByMovingThePlatform:
            platform->SetLayer(kGhostly);
            break;
    }
    Steps(120);
    EXPECT_EQ(Events("CollisionExit").size(), 1u);
    // The floor's top at -9.5 plus half the ball gives -9. The floor is not excluded in any of the
    // cases, so it supplies the second enter.
    EXPECT_NEAR(ball->transform()->position().y, -9.0f, 0.02f);  // on the floor
    EXPECT_EQ(Events("CollisionEnter").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Filters, LayerFilterTest,
                         ::testing::Values(LayerCase{"LayerRule", Exclude::ByRule},
                                           LayerCase{"ExcludedLayers", Exclude::ByBody},
                                           LayerCase{"PlatformLayer", Exclude::ByMovingThePlatform}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContactTest, ChangingAnObjectsLayerAppliesAtTheNextStep) {
    Physics2D::IgnoreLayerCollision(3, 0);
    GameObject* zone = Box("zone", {0, 0}, {2, 2}, true);
    GameObject* mover = Body("mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Record(zone);
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 1u);
    // The mover stays where it is; the layer change by itself has to end the contact and, when
    // undone, start it again.
    mover->SetLayer(3);
    Steps(1);
    EXPECT_EQ(Events("TriggerExit").size(), 1u);
    mover->SetLayer(0);
    Steps(1);
    EXPECT_EQ(Events("TriggerEnter").size(), 2u);
}

}  // namespace
}  // namespace zv::test
