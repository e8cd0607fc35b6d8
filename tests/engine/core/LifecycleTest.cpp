/*
 * Checks the order and timing of component callbacks as objects are created, switched on and off,
 * paused and destroyed, and how transforms combine with their parents. Most tests attach a
 * component that logs its callbacks to a journal, run a number of frames and compare the journal
 * with the expected sequence. The journal is declared before the engine, so it is destroyed after
 * it. Objects are created through static calls that need a live engine, hence the engine comes
 * first in each test body that has no journal.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// Writes every callback it receives into a shared journal.
class Recorder : public Component {
public:
    // Keeps the pointer without owning the journal, which must live as long as callbacks can
    // arrive. The label tells recorders apart in a shared journal.
    explicit Recorder(std::vector<std::string>* journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}
    int setting = 0;  // scene data set by a builder after AddComponent
    // Stays -1 until Awake runs, so "never woken" differs from "woken with setting 0".
    int settingSeenInAwake = -1;

    void Awake() override {
        settingSeenInAwake = setting;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { journal_->push_back(label_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string label_;
};

using Journal = std::vector<std::string>;

// Counts once when started and once per frame after.
Routine CountFrames(int* ticks) {
    // Has no end of its own: it stops when its owner's object is deactivated or the engine goes
    // away, which makes `ticks` a probe for whether the routine still runs.
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST(Lifecycle, ComponentOnActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j);
    // Both callbacks have run by the time AddComponent returns. Start waits for the first frame
    // and comes before Update there.
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    engine.RunFrames(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update",
                          "r.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenActivated) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&j);
    // Possible because Awake is still pending: on an active object it would already have run and
    // seen 0.
    r->setting = 7;
    engine.RunFrames(1);
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->settingSeenInAwake, 7);
}

TEST(Lifecycle, DeactivatingParentDisablesChildrenAndStopsTheirRoutines) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* r = child->AddComponent<Recorder>(&j, "child");
    int ticks = 0;
    r->StartRoutine(CountFrames(&ticks));
    engine.RunFrames(3);
    // Taken before the deactivation, so the later comparison shows that three more frames added
    // nothing.
    const int before = ticks;
    parent->SetActive(false);
    // The child keeps its own flag and is inactive just through its parent, which is why
    // reactivating the parent is enough to bring it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(j.back(), "child.OnDisable");
    engine.RunFrames(3);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
    j.clear();
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"child.OnEnable"}));  // Awake and Start run once per life
    engine.RunFrames(1);
    EXPECT_EQ(j, (Journal{"child.OnEnable", "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, DisablingComponentSkipsItsUpdateButNotItsRoutines) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&j);
    int ticks = 0;
    r->StartRoutine(CountFrames(&ticks));
    engine.RunFrames(1);
    // Disabling the component silences Update and LateUpdate, unlike deactivating its object,
    // which would stop the routine as well. The journal is cleared afterwards to drop the
    // OnDisable entry.
    r->SetEnabled(false);
    j.clear();
    engine.RunFrames(2);
    EXPECT_TRUE(j.empty());
    // One tick at the start, one in the first frame and two in the frames after disabling make 4.
    EXPECT_EQ(ticks, 4);  // once at start, then once per frame
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadEmpty) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    // A Ref does not keep its target alive; it reads as empty once the target is destroyed, so it
    // can be tested below where a raw pointer would dangle.
    Ref<Recorder> r = child->AddComponent<Recorder>(&j);
    Ref<GameObject> parentRef = parent;
    engine.RunFrames(1);

    // Destroyed from inside Update: the rest of the frame still sees the object.
    class Destroyer : public Component {
    public:
        GameObject* target = nullptr;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            Destroy(target);
            // Looks for the child, not the target itself: destroying the parent takes the whole
            // subtree, but not before the frame ends.
            sawTargetAfterDestroy = GameObject::Find("child") != nullptr;
        }
    };
    auto* d = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    d->target = parent;
    j.clear();
    engine.RunFrames(1);
    EXPECT_TRUE(d->sawTargetAfterDestroy);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(r);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // Guards the index size() - 2 below. Other callbacks of that frame may come first, so just the
    // last two entries are compared: OnDisable precedes OnDestroy.
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "r.OnDisable");
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    GameObject* go = GameObject::Create("a");
    Ref<Recorder> r = go->AddComponent<Recorder>(&j);
    Object::Destroy(r.Get());
    Object::Destroy(r.Get());                          // twice is harmless
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // already hidden from look-ups
    engine.RunFrames(1);
    EXPECT_FALSE(r);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    // The component was asked to be destroyed twice but reports it once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "r.OnDestroy"), 1);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    class Spawner : public Component {
    public:
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            // Without this guard each frame would add another Recorder and the journal would not
            // match.
            if (done) return;
            done = true;
            gameObject()->AddComponent<Recorder>(journal, "late");
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>()->journal = &j;
    engine.RunFrames(1);
    // Awake and OnEnable ran inside AddComponent, in the middle of the frame. LateUpdate is
    // missing although that phase was still to come: a component gets no frame callbacks before
    // its Start.
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    engine.RunFrames(1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, PauseAndQuitReachEveryLiveComponent) {
    Engine engine;
    struct Listener : Component {
        std::vector<int> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? 1 : 0); }
        void OnApplicationQuit() override { seen.push_back(9); }
    };
    auto* active = GameObject::Create("a")->AddComponent<Listener>();
    GameObject* hidden = GameObject::Create("b");
    auto* disabled = hidden->AddComponent<Listener>();
    // The object stays active and just the component is off; pause and quit must still reach it,
    // unlike Update.
    disabled->SetEnabled(false);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.RequestQuit();
    engine.RunFrames(1);
    EXPECT_TRUE(engine.HasQuit());
    // 1 is pause, 0 resume and 9 quit, so the list also fixes their order.
    EXPECT_EQ(active->seen, (std::vector<int>{1, 0, 9}));
    EXPECT_EQ(disabled->seen, (std::vector<int>{1, 0, 9}));
}

TEST(Lifecycle, FindByNameTypeAndTagCoverActiveObjectsOnly) {
    Engine engine;
    GameObject* a = GameObject::Create("same");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("same");
    b->SetTag("Player");
    // The object created first is switched off, so a search that ignored the active state could
    // return it instead of `b`.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("same"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(b->transform()->Find("nothing"), nullptr);
    GameObject* c = GameObject::Create("c", b->transform());
    GameObject::Create("d", c->transform());
    // A slash steps down one level: child "c" of `b`, then its child "d".
    EXPECT_EQ(b->transform()->Find("c/d")->gameObject()->name(), "d");
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    Journal j;  // outlives the engine, whose shutdown still reports
    Engine engine;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so that an exception which ended the update loop would keep
    // "r.Update" out of the journal.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("r")->AddComponent<Recorder>(&j);
    engine.RunFrames(1);
    EXPECT_NE(std::find(j.begin(), j.end(), "r.Update"), j.end());
}

TEST(Transform, WorldPositionFollowsParentAndReparentingKeepsIt) {
    Engine engine;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns
    // 90 degrees about z to (0, 2, 0), and moves by 10 to (10, 2, 0).
    const Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    // Without a parent, local values equal world values, so the child must take over the former
    // parent's rotation of 90 and scale of 2 to stay where it was.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 90.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->localScale().x, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace zv
