/*
 * Checks how the column of platforms is laid out and what comes with each platform as the spawner
 * releases it. The running count fixes a platform's height, so the scene tests turn a count into a
 * height and search the pools for active objects there, without relying on pool order. The
 * mirrored place of a breaking platform is also tested as plain arithmetic, without a scene. Only
 * the movement test lets frames run after placing platforms; the others look at them as placed.
 */
#include "tests/game/minigames/jump/JumpFixture.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

namespace jump_test {
namespace {

constexpr float kWidth = 2.6f;  // a platform's

// Height of the platform with running count `count` (the first sits at -2.5, then every 4.5).
float HeightOf(int count) {
    // Count 1 adds nothing to the first height; count 12 gives -2.5 + 11 * 4.5 = 47.
    return PlatformSpawner::kFirstPlatformY +
           PlatformSpawner::VERTICAL_DISTANCE_BETWEEN_PLATFORMS * static_cast<float>(count - 1);
}

// Finds the active objects of a pool at height `y`; the pool goes on owning them. The tolerance
// only absorbs rounding and is tiny beside the 4.5 between rows, so neighbouring rows never mix.
// Inactive objects are skipped because they may still hold an old position.
template <typename T>
std::vector<T*> ActiveAt(const Assets::Scripts::Common::ObjectPooler<T>& pool, float y) {
    std::vector<T*> found;
    for (const auto& item : pool.PoolList())
        if (item->gameObject()->activeSelf() && std::abs(item->transform()->position().y - y) < 1e-3f)
            found.push_back(item.Get());
    return found;
}

TEST_F(JumpTest, TheColumnStartsWithElevenPlatformsFourAndAHalfApartAcrossTheField) {
    EXPECT_EQ(spawner().PlatformCount(), 11);
    EXPECT_EQ(Active(spawner().Platforms()), 11);
    // Ten made at first, one more for the eleventh.
    EXPECT_EQ(spawner().Platforms().PoolList().size(), 11u);
    const std::vector<Platform*> first = ActiveAt(spawner().Platforms(), -2.5f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->transform()->position().x, 0.0f);
    // Starts at 2 because the first platform, checked above, must sit exactly at x = 0, while the
    // others may be anywhere within the border range.
    for (int count = 2; count <= 11; ++count) {
        const std::vector<Platform*> at = ActiveAt(spawner().Platforms(), HeightOf(count));
        ASSERT_EQ(at.size(), 1u) << count;
        EXPECT_LE(std::abs(at[0]->transform()->position().x), PlatformSpawner::LIMIT_BORDER_RANGE) << count;
    }
}

// What the running count brings, for counts 12 to 72: a trampoline on every 12th (which then does
// not move), movement on every other 9th, an enemy over every 6th on the far side, and a breaking
// platform at the mirrored place of every 10th.
TEST_F(JumpTest, EachPlatformBringsWhatItsCountCallsFor) {
    // The scene opens with 11 platforms, so the first release is number 12. No frame runs inside
    // the loop, so a moving platform is still at the x it was placed at when its companions are
    // compared with it.
    for (int count = 12; count <= 72; ++count) {
        spawner().ReleasePlatform();
        ASSERT_EQ(spawner().PlatformCount(), count);
        const float y = HeightOf(count);
        const std::vector<Platform*> at = ActiveAt(spawner().Platforms(), y);
        ASSERT_EQ(at.size(), 1u) << count;
        const Platform& platform = *at[0];
        const float x = platform.transform()->position().x;

        // The order matters where both divide the count: 36 and 72 are trampolines, while 18, 27,
        // 45, 54 and 63 move.
        const PlatformType expected = count % 12 == 0  ? PlatformType::Trampoline
                                      : count % 9 == 0 ? PlatformType::Movement
                                                       : PlatformType::Default;
        EXPECT_EQ(platform.PlatformType, expected) << count;
        const Trampoline* spring = platform.GetTrampoline();
        EXPECT_EQ(spring != nullptr, expected == PlatformType::Trampoline) << count;
        if (spring != nullptr) {
            // The trampoline is a child of its platform, so the local positions below are offsets
            // from the platform.
            EXPECT_EQ(spring->transform()->parent(), platform.transform()) << count;
            EXPECT_EQ(std::abs(spring->transform()->localPosition().x), Trampoline::kSideX) << count;
            EXPECT_EQ(spring->transform()->localPosition().y, Trampoline::kHeight) << count;
            EXPECT_TRUE(spring->gameObject()->activeInHierarchy()) << count;
        }
        const auto* picture = platform.GetComponentInChildren<zv::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite(),
                  expected == PlatformType::Movement ? platform._movementSprite : platform._defaultSprite)
            << count;

        const std::vector<HqdEnemy*> enemies =
            ActiveAt(spawner().Enemies(), y + PlatformSpawner::kEnemyHeight);
        // The extras are independent of the platform's type: count 60 brings a trampoline, an
        // enemy and a breaking platform together.
        ASSERT_EQ(enemies.size(), count % 6 == 0 ? 1u : 0u) << count;
        if (!enemies.empty()) {
            const float ex = enemies[0]->transform()->position().x;
            EXPECT_GE(std::abs(ex), PlatformSpawner::kEnemyNear) << count;
            EXPECT_LE(std::abs(ex), PlatformSpawner::kEnemyFar) << count;
            // A platform at exactly x = 0 counts as not being on the right, so its enemy is then
            // expected on the right.
            EXPECT_TRUE((x > 0.0f) == (ex < 0.0f)) << count << ": the enemy shares the platform's side";
        }
        const std::vector<BrokenPlatform*> broken = ActiveAt(spawner().BrokenPlatforms(), y);
        ASSERT_EQ(broken.size(), count % 10 == 0 ? 1u : 0u) << count;
        if (!broken.empty()) {
            EXPECT_EQ(broken[0]->transform()->position().x, PlatformSpawner::BrokenPlatformX(x, kWidth))
                << count;
        }
    }
}

// Mirrored, but never over its own platform: near the middle it moves out to sit beside it.
TEST(BrokenPlatformPlaceTest, MirroredUnlessThatWouldOverlapThePlatform) {
    // The centres must stay 3 apart. From 1.5 the mirror image at -1.5 is just far enough; from
    // 1.2 it would be only 2.4 away, so the place moves out to 1.2 - 3 = -1.8. A platform at 0 has
    // no opposite side and gets the right.
    const struct {
        float platform, broken;
    } cases[] = {{5.0f, -5.0f}, {-6.5f, 6.5f}, {1.5f, -1.5f}, {1.2f, -1.8f}, {-0.3f, 2.7f}, {0.0f, 3.0f}};
    for (const auto& c : cases) {
        const float x = PlatformSpawner::BrokenPlatformX(c.platform, kWidth);
        EXPECT_NEAR(x, c.broken, 1e-5f) << c.platform;
        EXPECT_GE(std::abs(x - c.platform), kWidth + PlatformSpawner::kBrokenPlatformGap - 1e-5f)
            << c.platform;
    }
}

TEST_F(JumpTest, AMovingPlatformTurnsAtItsBordersAndStaysBetweenThem) {
    Platform* moving = nullptr;
    // Only the newest row is looked at after each release, so from 11 platforms this stops at
    // count 18, the first later multiple of 9 that is not also one of 12.
    while (moving == nullptr) {
        spawner().ReleasePlatform();
        for (Platform* p : ActiveAt(spawner().Platforms(), HeightOf(spawner().PlatformCount())))
            if (p->PlatformType == PlatformType::Movement) moving = p;
    }
    engine().RunFrames(kFps * 3);  // to a border first, from wherever it was placed
    // Both start far outside the field, so the first frame measured replaces them.
    float lowest = 100.0f, highest = -100.0f;
    for (int frame = 0; frame < kFps * 6; ++frame) {  // longer than across and back
        engine().RunFrames(1);
        const float x = moving->transform()->position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // The platform moves in whole physics steps, so its turning point can miss the border by up to
    // the distance of one step.
    const float step = Platform::_movementSpeed * zv::Time::kDefaultFixedDeltaTime;
    EXPECT_NEAR(lowest, Platform::_leftBorder, step);
    EXPECT_NEAR(highest, Platform::_rightBorder, step);
}

}  // namespace
}  // namespace jump_test
