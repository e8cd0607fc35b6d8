/*
 * Checks that profile values can be read and written as text by property name. The Get and Set
 * helpers parse the name, call the access object and fold success and failure into one string, so
 * a test compares values and "error: " messages alike. The access object is never handed a
 * service: it looks for a DataService in the running scenes, so each test creates its TestWorld
 * first.
 */
#include "game/core/ProfileScriptAccess.h"
#include "tests/game/core/CoreFixture.h"

namespace core_test {
namespace {

using Assets::Scripts::Services::ProfileScriptAccess;

std::string Get(ProfileScriptAccess& access, const char* name) {
    std::string error;
    // The parse result is dereferenced unchecked, so the name must be well formed. An unknown name
    // such as "Diamonds" still parses and is refused later, by the access object.
    const auto value = access.Get(*zv::ProfileProperty::Parse(name), error);
    return value ? *value : "error: " + error;
}

std::string Set(ProfileScriptAccess& access, const char* name, const char* value) {
    std::string error;
    return access.Set(*zv::ProfileProperty::Parse(name), value, error) ? "ok" : "error: " + error;
}

TEST(ProfileScriptAccess, ReadsAndSetsThroughTheService) {
    TestWorld world;
    DataService* service = world.LoadedDataService(20);
    ProfileScriptAccess access;
    struct Case {
        const char* name;
        const char* value;
    };
    // Gems goes to 75 and then to 10, which shows that Set replaces the value in either direction
    // instead of adding to it.
    for (const Case c :
         {Case{"Gems", "75"}, Case{"Gems", "10"}, Case{"Coins", "300"}, Case{"NoAdsTickets", "2"},
          Case{"TotalNumberOfOpenCases", "4"}, Case{"CurrentBrawler", "-3"}, Case{"Age", "1"},
          Case{"BrawlersArray[9]", "true"}, Case{"ViewedAds[2]", "3"}, Case{"Nickname", "Зорб"}}) {
        EXPECT_EQ(Set(access, c.name, c.value), "ok") << c.name;
        EXPECT_EQ(Get(access, c.name), c.value) << c.name;
    }
    // Asks the service itself, since Get and Set could agree with each other without touching the
    // profile.
    EXPECT_EQ(service->Gems(), 10);
    EXPECT_TRUE(service->BrawlersArray()[9]);
    EXPECT_EQ(Get(access, "IsLoaded"), "true");
}

TEST(ProfileScriptAccess, RefusesWhatTheProfileDoesNotHave) {
    TestWorld world;
    world.LoadedDataService(20);
    ProfileScriptAccess access;
    EXPECT_EQ(Get(access, "Diamonds"), "error: no profile property 'Diamonds'");
    // The profile was loaded with 20 slots, so 20 is the first index past the end.
    EXPECT_EQ(Get(access, "BrawlersArray[20]"), "error: index 20 is outside 0..20-1");
    EXPECT_EQ(Get(access, "ViewedAds"), "error: an index is needed, e.g. [0]");
    EXPECT_EQ(Set(access, "Gems", "lots"), "error: expected a whole number");
    EXPECT_EQ(Set(access, "BrawlersArray[3]", "maybe"), "error: expected true or false");
    EXPECT_EQ(Set(access, "IsLoaded", "1"), "error: no settable profile property 'IsLoaded'");
}

TEST(ProfileScriptAccess, WithoutAProfileServiceSaysSo) {
    TestWorld world;
    ProfileScriptAccess access;
    EXPECT_EQ(Get(access, "Gems"), "error: no DataService in the running scenes");
    EXPECT_EQ(Set(access, "Gems", "5"), "error: no DataService in the running scenes");
}

}  // namespace
}  // namespace core_test
