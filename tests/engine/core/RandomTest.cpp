#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndReachEveryValue) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.NextInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.NextInt(4, 4), 4);  // empty range
}

TEST(Random, FloatDrawsStayInsideBothBounds) {
    Random r(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.NextFloat(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.NextInt(0, 1000);
        EXPECT_EQ(x, b.NextInt(0, 1000));
        differs |= x != c.NextInt(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// Seeds from names must not depend on the standard library: pictures painted from them look the
// same in the desktop and the browser builds.
TEST(Random, SeedsFromTextsArePinned) {
    EXPECT_EQ(Random::SeedOf(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(Random::SeedOf("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_NE(Random::SeedOf("Stars"), Random::SeedOf("Waves"));
}

}  // namespace
}  // namespace zv
