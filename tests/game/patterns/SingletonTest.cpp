/*
 * Checks the singletons that are not components, a plain class and a loadable asset, and the cache
 * of number strings. The singleton tests need a live engine, and inner blocks end one engine
 * before the next starts, which shows that instances and registered assets do not carry over. The
 * string cache is tested without an engine.
 */
#include "game/patterns/Singleton.h"
#include "game/patterns/SingletonAsset.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/core/CachedStringService.h"

#include <gtest/gtest.h>

#include <climits>

namespace Ironleaf::DesignPatterns {
namespace {

class Counter final : public Singletons::Singleton<Counter> {
public:
    int value = 0;
};

struct Tuning : Singletons::SingletonAsset<Tuning> {
    static constexpr Attributes::AssetAttribute Asset{"tuning"};
    int speed = 1;
};

// Has no Asset member, so there is no name to load by: Instance() logs an error and returns null
// instead of making a default.
struct Unnamed : Singletons::SingletonAsset<Unnamed> {};

TEST(Singleton, OneInstancePerEngine) {
    {
        zv::Engine engine{zv::EngineConfig{.seed = 1}};
        Counter::Instance().value = 5;
        EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
        EXPECT_EQ(Counter::Instance().value, 5);
    }
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST(SingletonAsset, LoadsTheNamedAssetOrMakesADefaultOne) {
    {
        zv::Engine engine{zv::EngineConfig{.seed = 1}};
        zv::LogCapture log;
        zv::Resources::RegisterAsset<Tuning>("tuning", [] {
            auto t = std::make_shared<Tuning>();
            // Differs from the default of 1, so the speed tells a loaded asset from a created one.
            t->speed = 9;
            return t;
        });
        EXPECT_EQ(Tuning::Instance()->speed, 9);
        EXPECT_EQ(Tuning::Instance(), Tuning::Instance());
        EXPECT_TRUE(log.Contains("[Tuning::LoadAsset] tuning load success"));
    }
    // The registration ended with the first engine, so loading fails with a warning and a default
    // asset is created.
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::LogCapture log;
    EXPECT_EQ(Tuning::Instance()->speed, 1);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Warning, "[Tuning::LoadAsset] tuning load fail"));
    EXPECT_TRUE(log.Contains("[Tuning::CreateAsset] tuning creation success"));
}

TEST(SingletonAsset, WithoutAnAssetAttributeThereIsNone) {
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::LogCapture log;
    EXPECT_EQ(Unnamed::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "[Unnamed::LoadAsset] AssetAttribute required"));
}

TEST(CachedStringService, FormatsOnceAndReturnsTheSameText) {
    using Assets::Scripts::Services::CachedStringService;
    const std::pair<std::int32_t, const char*> cases[] = {
        {-5, "-5"}, {0, "0"}, {1234567, "1234567"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}};
    // Five cases of 200 calls use 5000000 to 5000999, which never meets a tested value, so each
    // call adds a new entry.
    std::int32_t other = 5'000'000;
    for (const auto& [value, text] : cases) {
        const std::string& first = CachedStringService::GetCached(value);
        EXPECT_EQ(first, text);
        for (int i = 0; i < 200; ++i) CachedStringService::GetCached(other++);  // grow the cache
        // Compares addresses, not text: a reference handed out earlier must stay valid while the
        // cache grows.
        EXPECT_EQ(&CachedStringService::GetCached(value), &first) << value;
    }
}

}  // namespace
}  // namespace Ironleaf::DesignPatterns
