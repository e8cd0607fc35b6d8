#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Smoke, Builds) {
    Engine engine;
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->name(), "a");
}

}  // namespace
}  // namespace zv
