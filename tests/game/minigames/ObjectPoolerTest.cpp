/*
 * Checks how a pool of components hands out, reuses and replaces its instances. The fixture
 * supplies a template that counts every instance it makes, so a test can tell a reused piece from
 * a new one. An instance is free while its own active flag is off: users take one with
 * GetFreeObject and give it back by deactivating its object. The pool searches from the front,
 * grows by one when nothing is free, and drops destroyed instances.
 */
#include "game/minigames/ObjectPooler.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Assets::Scripts::Common {
namespace {

class Piece final : public zv::Component {};

class ObjectPoolerTest : public ::testing::Test {
protected:
    // The returned function captures the fixture, so a pool must not outlive its test. The pools
    // here are locals of the test bodies and go before the fixture and its engine.
    ObjectPooler<Piece>::Template Maker() {
        return [this](zv::Transform* container) {
            ++made;
            return zv::GameObject::Create("Piece" + std::to_string(made), container)->AddComponent<Piece>();
        };
    }
    // Reads the object's own flag, not the state inherited from its parents, because the pool
    // decides by that flag too.
    static bool Active(const Piece* piece) { return piece->gameObject()->activeSelf(); }

    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    int made = 0;
};

TEST_F(ObjectPoolerTest, HandsOutTheFirstFreeInstanceAndGrowsByOneWhenAllAreInUse) {
    zv::GameObject* container = zv::GameObject::Create("Container");
    ObjectPooler<Piece> pool(Maker(), 3, container->transform());
    ASSERT_EQ(pool.PoolList().size(), 3u);
    for (const auto& piece : pool.PoolList()) {
        EXPECT_FALSE(Active(piece));
        EXPECT_EQ(piece->gameObject()->Parent(), container);
    }

    // Asked for inactive, it stays inactive until the user has placed it.
    Piece* first = pool.GetFreeObject(false);
    EXPECT_EQ(first, pool.PoolList()[0].Get());
    EXPECT_FALSE(Active(first));
    first->gameObject()->SetActive(true);
    Piece* second = pool.GetFreeObject(true);
    EXPECT_EQ(second, pool.PoolList()[1].Get());
    EXPECT_TRUE(Active(second));

    // Giving one back makes it the next one handed out, before any later instance.
    first->gameObject()->SetActive(false);
    // Instances 0 and 2 are both free at this point, and the search from the front takes 0.
    EXPECT_EQ(pool.GetFreeObject(true), first);
    EXPECT_EQ(pool.GetFreeObject(true), pool.PoolList()[2].Get());
    EXPECT_EQ(made, 3);

    // Every instance in use: one more is made, under the container, as asked.
    Piece* grown = pool.GetFreeObject(false);
    EXPECT_EQ(made, 4);
    ASSERT_EQ(pool.PoolList().size(), 4u);
    EXPECT_EQ(pool.PoolList()[3].Get(), grown);
    EXPECT_FALSE(Active(grown));
    EXPECT_EQ(grown->gameObject()->Parent(), container);
    // The grown piece was handed out inactive and never activated, so it still counts as free and
    // comes again. Now it is active, all four are in use, and the next call makes the fifth.
    EXPECT_EQ(pool.GetFreeObject(true), grown);
    EXPECT_EQ(pool.GetFreeObject(true)->gameObject()->Parent(), container);
    EXPECT_EQ(made, 5);
}

TEST_F(ObjectPoolerTest, AnInstanceInUseUnderAnInactiveParentIsNotHandedOutAgain) {
    ObjectPooler<Piece> pool(Maker(), 1);
    Piece* piece = pool.GetFreeObject(true);
    zv::GameObject* holder = zv::GameObject::Create("Holder");
    piece->transform()->SetParent(holder->transform());
    // The piece now looks inactive in the hierarchy while its own flag is still on. Judged by the
    // hierarchy, it would be handed out a second time while in use.
    holder->SetActive(false);
    ASSERT_FALSE(piece->gameObject()->activeInHierarchy());

    EXPECT_NE(pool.GetFreeObject(false), piece);
    EXPECT_EQ(pool.PoolList().size(), 2u);
}

TEST_F(ObjectPoolerTest, DestroyedInstancesLeaveThePoolAndATemplateThatMakesNothingIsLogged) {
    ObjectPooler<Piece> pool(Maker(), 2);
    // Fetched before the destruction, because the survivor moves from index 1 to 0 once the first
    // entry is dropped.
    Piece* survivor = pool.PoolList()[1].Get();
    zv::Object::Destroy(pool.PoolList()[0]->gameObject());
    // Destroy takes effect at the end of the frame, so one has to pass before the pool can see the
    // loss.
    engine.RunFrames(1);
    EXPECT_EQ(pool.GetFreeObject(false), survivor);
    EXPECT_EQ(pool.PoolList().size(), 1u);

    zv::LogCapture log;
    ObjectPooler<Piece> broken([](zv::Transform*) -> Piece* { return nullptr; }, 1);
    EXPECT_TRUE(broken.PoolList().empty());
    EXPECT_EQ(broken.GetFreeObject(true), nullptr);
    // One error from the constructor, which tries to make its single instance, and one from
    // GetFreeObject, which finds the pool empty and tries to grow it.
    EXPECT_EQ(log.Count("[ObjectPooler<Piece>::CreateObject] The template made nothing"), 2u);
}

}  // namespace
}  // namespace Assets::Scripts::Common
