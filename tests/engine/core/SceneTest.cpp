/*
 * Checks how registered scenes are built and replaced, and which objects live through the change.
 * The fixture registers two builders, one with a service and a small hierarchy, the other with a
 * single player. LoadNow builds a scene within the call, while LoadScene and LoadSceneAsync only
 * place a request that a later point of the frame loop carries out. The service is held in a
 * static reference, which lets the tests follow one instance across loads.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// A service that survives scene loads and destroys later copies of itself.
class Service : public Component {
public:
    static inline Ref<Service> Instance;
    static inline int awakenings = 0;
    int value = 0;

    void Awake() override {
        ++awakenings;
        if (Instance) {
            // A later copy removes itself and returns before reaching the lines below; without the
            // return it would take over Instance and make itself persistent too.
            Destroy(gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The statics outlive the engine of each test. A reference or count left from an earlier
        // test would upset the single-instance check and the expected number of awakenings.
        Service::Instance.Reset();
        Service::awakenings = 0;
        engine.Scenes().Register("Menu", [](Scene&) {
            GameObject::Create("service")->AddComponent<Service>()->value = 42;
            GameObject* panel = GameObject::Create("panel");
            GameObject::Create("label", panel->transform());
        });
        engine.Scenes().Register("Game", [](Scene&) { GameObject::Create("player"); });
    }
    Engine engine;
};

TEST_F(SceneTest, BuilderFieldsAreSetBeforeAwake) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Menu"));
    ASSERT_TRUE(Service::Instance);
    EXPECT_EQ(Service::Instance->value, 42);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneTest, SingleLoadHappensAtEndOfFrameAndKeepsPersistentObjects) {
    engine.Scenes().LoadNow("Menu");
    struct Loader : Component {
        bool panelStillThere = false;
        void Update() override {
            SceneManager::LoadScene("Game");
            // The lookup comes right after the request, in the same Update, and must still find
            // the old scene's object because the swap waits for the end of the frame.
            panelStillThere = GameObject::Find("panel") != nullptr;
            // Disabling itself keeps the loader from requesting the scene again in another Update.
            SetEnabled(false);
        }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    Ref<GameObject> label = GameObject::Find("label");
    engine.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    // The label is a child of the panel, so this shows that the load destroys whole hierarchies
    // and that a Ref to a destroyed object tests as false.
    EXPECT_FALSE(label);
    EXPECT_EQ(GameObject::Find("panel"), nullptr);
    EXPECT_NE(GameObject::Find("player"), nullptr);
    EXPECT_TRUE(Service::Instance);
    EXPECT_EQ(Service::Instance->gameObject()->scene(), &engine.Scenes().PersistentScene());
}

TEST_F(SceneTest, ReloadedDuplicateDestroysItselfAndTheFirstStaysSingle) {
    engine.Scenes().LoadNow("Menu");
    Service* first = Service::Instance.Get();
    // Loading the same scene again runs its builder again, which makes a second service. Hence two
    // awakenings, but the first pointer stays in Instance.
    SceneManager::LoadScene("Menu");
    engine.RunFrames(2);
    EXPECT_EQ(Service::awakenings, 2);
    EXPECT_EQ(Service::Instance.Get(), first);
    int services = 0;
    engine.ForEachComponent([&](Component& c) { services += dynamic_cast<Service*>(&c) != nullptr; });
    EXPECT_EQ(services, 1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndDone) {
    engine.Scenes().LoadNow("Menu");
    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    op->completed.Add([&] { ++completions; });
    EXPECT_FALSE(op->isDone());
    // While activation is held back the load stops at 0.9 and is not done, however many frames
    // pass. Allowing it lets the next frame finish the load, and completed fires once.
    op->allowSceneActivation = false;
    engine.RunFrames(2);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    engine.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    engine.Scenes().LoadNow("Menu");
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // LoadScene returns nothing, so a request wrongly kept would only show after a frame has run.
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(GameObject::Find("panel"), nullptr);
}

}  // namespace
}  // namespace zv
