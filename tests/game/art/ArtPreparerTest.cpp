#include "game/art/ArtPreparer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(ArtPreparer, HandsOutOneJobPerWorkerSurvivesTheSceneAndGoesWhenDone) {
    zv::Engine engine(zv::EngineConfig{.workerThreads = 2});
    engine.Scenes().Register("Next", [](zv::Scene&) {});
    ArtKit& kit = ArtKit::Shared();
    kit.SetPaintsAhead(true);
    zv::GameObject* o = zv::GameObject::Create("ArtPreparer");
    zv::Ref<zv::GameObject> preparer = o;
    auto* component = o->AddComponent<ArtPreparer>();
    for (int id : {140, 141, 142, 143, 144}) component->portraits.push_back({id, Rarity::Epic});
    engine.Scenes().RequestLoad("Next");
    int most = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            most = std::max(most, kit.pending());
            return !preparer;
        },
        200000));
    EXPECT_EQ(most, 2) << "never more jobs queued than workers";
    for (int id : {140, 141, 142, 143, 144})
        EXPECT_TRUE(kit.Portrait(id, Rarity::Epic)->texture->IsPainted());
    kit.SetPaintsAhead(std::nullopt);
}

}  // namespace
}  // namespace game::art
