#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

std::vector<std::string> woken;

class Persistent : public Component {
public:
    void Awake() override {
        woken.push_back(name());
        DontDestroyOnLoad(gameObject());
    }
};

class Plain : public Component {
public:
    void Awake() override { woken.push_back(name()); }
};

// Services next to each other at the root, each moving itself to the persistent set as it wakes,
// as a main scene's do: none of the roots after them may be skipped.
TEST(SceneWake, RootsThatLeaveForThePersistentSetDoNotHideTheNextOnes) {
    woken.clear();
    Engine engine;
    engine.Scenes().Register("Main", [](Scene&) {
        GameObject::Create("first")->AddComponent<Persistent>();
        GameObject::Create("second")->AddComponent<Persistent>();
        GameObject::Create("third")->AddComponent<Persistent>();
        GameObject::Create("camera")->AddComponent<Plain>();
    });
    engine.Scenes().LoadNow("Main");
    EXPECT_EQ(woken, (std::vector<std::string>{"first", "second", "third", "camera"}));
    EXPECT_EQ(engine.Scenes().PersistentScene().RootObjects().size(), 3u);
    EXPECT_EQ(engine.Scenes().ActiveScene()->RootObjects().size(), 1u);
}

}  // namespace
}  // namespace zv
