/*
 * Exercises two registries that are looked up by name: templates, whose builder makes a new object
 * for each request, and assets, whose loaded result is kept and shared. Each test brings up its
 * own engine, registers its entries and then asks for them. A failed lookup comes back as null,
 * and for templates it also leaves an error in the log.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct Tuning {
    int speed = 3;
};
struct Other {};

TEST(Resources, TemplatesBuildFreshObjectsByName) {
    Engine engine(EngineConfig{.seed = 1});
    Resources::RegisterTemplate("Coin", [] { return GameObject::Create("Coin"); });
    // The cast gives the lambda a GameObject* return type; a bare nullptr would make it
    // std::nullptr_t. Registering such a builder raises no complaint, the empty result shows up
    // when it is run.
    Resources::RegisterTemplate("Broken", [] { return static_cast<GameObject*>(nullptr); });
    GameObject* a = Resources::Instantiate("Coin");
    GameObject* b = Resources::Instantiate("Coin");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Missing"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No template named 'Missing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The template 'Broken' built nothing"));
}

TEST(Resources, AssetsLoadOnceAndOnlyAsTheirOwnType) {
    Engine engine(EngineConfig{.seed = 1});
    int loads = 0;
    Resources::RegisterAsset<Tuning>("tuning", [&loads] {
        ++loads;
        return std::make_shared<Tuning>(Tuning{7});
    });
    Resources::RegisterAsset<Tuning>("absent", [] { return std::shared_ptr<Tuning>(); });
    const auto first = Resources::Load<Tuning>("tuning");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->speed, 7);
    EXPECT_EQ(Resources::Load<Tuning>("tuning"), first);
    EXPECT_EQ(loads, 1);
    // The name exists but was registered for Tuning, so asking for another type yields null
    // instead of a wrongly typed pointer.
    EXPECT_EQ(Resources::Load<Other>("tuning"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("absent"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("unknown"), nullptr);
}

}  // namespace
}  // namespace zv
