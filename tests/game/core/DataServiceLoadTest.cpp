/*
 * Checks where DataService gets its profile from and what happens to each source afterwards. A
 * save file wins; without one the older preference keys are taken over, and without those the
 * defaults stand. Tests that need a source put it in place before they add the service, because
 * the load begins as soon as the engine runs a frame. Writes run in the background, so they are
 * left to settle before a file is read back.
 */
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "game/core/PreferenceArrays.h"
#include "tests/game/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace core_test {
namespace {

using Flags = std::vector<bool>;
using Counters = std::array<std::int32_t, 3>;

// Compared byte for byte, so the order of the members, the four-space indent and the missing
// newline at the end all count. The three flags match the three brawlers the test asks for.
const char* const kFreshProfile = R"({
    "TotalNumberOfOpenCases": 0,
    "Gems": 0,
    "TotalNumberOfGems": 0,
    "Coins": 0,
    "TotalNumberOfCoins": 0,
    "NumberOfAdsViewed": 0,
    "NoAdsTickets": 0,
    "BrawlersArray": [
        false,
        false,
        false
    ],
    "TotalNumberOfFighters": 0,
    "CurrentBrawler": 0,
    "Nickname": "",
    "SelectedAvatar": 0,
    "HasEnteredShop": 0,
    "ZorbPassLevel": 0,
    "Authorization": 0,
    "Age": 0,
    "ViewedAds": [
        0,
        0,
        0
    ]
})";

class DataServiceLoadTest : public CoreFixture {};

TEST_F(DataServiceLoadTest, FreshInstallLoadsAtOnceAndIsWrittenAtTheFirstPause) {
    DataService* service = AddDataService(3);
    EXPECT_EQ(DataService::Instance(), service);
    // One frame is enough because there is no file to read; the contents of a file come back in a
    // later frame.
    engine().RunFrames(1);
    ASSERT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->BrawlersArray(), Flags(3, false));
    EXPECT_FALSE(FileExists(kProfileFile));

    PauseAndSettle();
    EXPECT_EQ(ReadFile(kProfileFile), std::string(kBom) + kFreshProfile);
}

// The nineteen older keys, each with a value of its own.
void StoreLegacyProfile() {
    // The keys are not spelled like the profile's members: Coin fills Coins, ChoiceBrawler fills
    // CurrentBrawler and Autorization fills Authorization. Keep the spelling, since the load looks
    // for these names. SaveBrawlrs is left to the callers, which store it in forms of their own.
    const std::pair<const char*, int> ints[] = {
        {"NoAdsTickets", 1},
        {"Gems", 2},
        {"Coin", 3},
        {"NumberOfGems", 4},
        {"NumberOfCoins", 5},
        {"NumberOfOpenCases", 6},
        {"ChoiceBrawler", 7},
        {"NumberOfFighters", 8},
        {"NumberOfAdsViewed", 9},
        {"SelectedAvatar", 10},
        {"HasEverEnteredShop", 1},
        {"LvlZorbPass", 12},
        {"Age", 2},
        {"viewedAds1", 13},
        {"viewedAds2", 14},
        {"viewedAds3", 15},
        {"Autorization", 2},
    };
    for (const auto& [key, value] : ints) zv::Prefs::SetInt(key, value);
    zv::Prefs::SetString("Nickname", "Зорб");
}

// Includes SaveBrawlrs, which StoreLegacyProfile does not store. The tests walk this list to see
// which keys are gone after the load.
const char* const kLegacyKeys[] = {"NoAdsTickets",       "Gems",          "Coin",
                                   "NumberOfGems",       "NumberOfCoins", "NumberOfOpenCases",
                                   "ChoiceBrawler",      "SaveBrawlrs",   "NumberOfFighters",
                                   "NumberOfAdsViewed",  "Nickname",      "SelectedAvatar",
                                   "HasEverEnteredShop", "LvlZorbPass",   "Age",
                                   "viewedAds1",         "viewedAds2",    "viewedAds3",
                                   "Autorization"};

TEST_F(DataServiceLoadTest, OlderProfileIsTakenOverItsKeysDeletedAndTheFileWrittenAtOnce) {
    StoreLegacyProfile();
    // Twenty-five flags for twenty brawlers: 0, 9 and 19 must come through, 19 as the last that
    // fits, and 24 must be cut off.
    Flags stored(25, false);
    stored[0] = stored[9] = stored[19] = stored[24] = true;
    PreferenceArrays::SetBoolArray("SaveBrawlrs", stored);
    // This key must survive, so a load that cleared all preferences would fail the test.
    zv::Prefs::SetInt("zorbPassPriseMassTake", 1);  // not part of the profile

    DataService* service = AddDataService(20);
    engine().RunFrames(1);
    ASSERT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->NoAdsTickets(), 1);
    EXPECT_EQ(service->Gems(), 2);
    EXPECT_EQ(service->Coins(), 3);
    EXPECT_EQ(service->TotalNumberOfGems(), 4);
    EXPECT_EQ(service->TotalNumberOfCoins(), 5);
    EXPECT_EQ(service->TotalNumberOfOpenCases(), 6);
    EXPECT_EQ(service->CurrentBrawler(), 7);
    EXPECT_EQ(service->TotalNumberOfFighters(), 8);
    EXPECT_EQ(service->NumberOfAdsViewed(), 9);
    EXPECT_EQ(service->SelectedAvatar(), 10);
    EXPECT_EQ(service->HasEnteredShop(), 1);
    EXPECT_EQ(service->ZorbPassLevel(), 12);
    EXPECT_EQ(service->Age(), 2);
    EXPECT_EQ(service->ViewedAds, (Counters{13, 14, 15}));
    EXPECT_EQ(service->Authorization(), 2);
    EXPECT_EQ(service->Nickname(), "Зорб");
    const Flags expected(stored.begin(), stored.begin() + 20);  // the longer stored array is cut
    EXPECT_EQ(service->BrawlersArray(), expected);
    for (const char* key : kLegacyKeys) EXPECT_FALSE(zv::Prefs::HasKey(key)) << key;
    EXPECT_TRUE(zv::Prefs::HasKey("zorbPassPriseMassTake"));

    Settle();  // no pause needed
    const auto saved = Assets::Scripts::Services::SaveUserData::FromJson(ReadFile(kProfileFile).substr(3));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Nickname, "Зорб");
    EXPECT_EQ(saved->BrawlersArray, expected);
}

TEST(DataServiceLegacyBrawlers, StoredFlagsAreFittedAndDamageCopiesNothing) {
    struct Case {
        const char* name;
        std::function<void()> store;
        Flags expected;
        const char* error;  // logged line, or nullptr
    };
    // Three stored flags for five brawlers are filled up with false. The other rows hold something
    // that is not a flag list, so no brawler is taken over and an error is logged, while the
    // remaining keys still load.
    const Case cases[] = {
        {"shorter",
         [] {
             PreferenceArrays::SetBoolArray("SaveBrawlrs", {true, false, true});
         },
         {true, false, true, false, false},
         nullptr},
        {"wrong type", [] { zv::Prefs::SetInt("SaveBrawlrs", 5); }, Flags(5, false),
         "Corrupt preference file for SaveBrawlrs"},
        {"text array", [] { PreferenceArrays::SetStringArray("SaveBrawlrs", std::vector<std::string>{"a"}); },
         Flags(5, false), "SaveBrawlrs is not a boolean array"},
        // Not Base64 at all: the rest of the profile is still taken over and the profile loads.
        {"damaged Base64", [] { zv::Prefs::SetString("SaveBrawlrs", "AhQ*AAAA"); }, Flags(5, false),
         "[DataService::LoadFromPreferences] \"SaveBrawlrs\" is damaged, no brawlers taken over; the value "
         "stays "
         "under its key"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        StoreLegacyProfile();
        c.store();
        zv::LogCapture log;
        DataService* service = world.AddDataService(5);
        world.engine().RunFrames(1);
        ASSERT_TRUE(service->IsLoaded()) << c.name;
        EXPECT_EQ(service->BrawlersArray(), c.expected) << c.name;
        EXPECT_EQ(service->Gems(), 2) << c.name;
        EXPECT_EQ(service->Nickname(), "Зорб") << c.name;
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(zv::LogLevel::Error, c.error)) << c.name;
        }
        // A damaged "SaveBrawlrs" stays under its key, so the collection can still be recovered.
        for (const char* key : kLegacyKeys) {
            // A row with an error line is one whose value could not be read, so `error` also
            // decides whether the key must still be there. The other eighteen keys are gone either
            // way.
            const bool kept = c.error != nullptr && std::string(key) == "SaveBrawlrs";
            EXPECT_EQ(zv::Prefs::HasKey(key), kept) << c.name << " " << key;
        }
        world.Settle();
        EXPECT_TRUE(world.FileExists(kProfileFile)) << c.name;
    }
}

TEST_F(DataServiceLoadTest, FileWinsOverOlderKeysWhichAreLeftAlone) {
    WriteFile(kProfileFile, std::string(kBom) + R"({"Gems": 7})");
    zv::Prefs::SetInt("Gems", 99);
    zv::Prefs::SetString("Nickname", "old");
    DataService* service = LoadedDataService();
    EXPECT_EQ(service->Gems(), 7);
    // The file has no Nickname, and the stored "old" does not fill the gap: once a file is read, a
    // member it lacks gets its default and not the value of the older key.
    EXPECT_EQ(service->Nickname(), "");
    EXPECT_EQ(zv::Prefs::GetInt("Gems"), 99);
    EXPECT_EQ(zv::Prefs::GetString("Nickname"), "old");
}

TEST(DataServiceFile, ReadsAnyFileOfTheShape) {
    struct Case {
        std::string text;
        std::function<void(const DataService&)> check;
    };
    // CurrentBrawler -2 is below zero and must still load as it is. The list has three flags for
    // four brawlers, so checkFull expects a false added at the end.
    const std::string full = R"({"TotalNumberOfOpenCases": 1, "Gems": 2, "TotalNumberOfGems": 3, "Coins": 4,
        "TotalNumberOfCoins": 5, "NumberOfAdsViewed": 6, "NoAdsTickets": 7, "BrawlersArray": [true, false, true],
        "TotalNumberOfFighters": 8, "CurrentBrawler": -2, "Nickname": "Вимо", "SelectedAvatar": 9,
        "HasEnteredShop": 1, "ZorbPassLevel": 20, "Authorization": 2, "Age": 1, "ViewedAds": [1, 2, 3]})";
    auto checkFull = [](const DataService& s) {
        EXPECT_EQ(std::vector<int>({s.TotalNumberOfOpenCases(), s.Gems(), s.TotalNumberOfGems(), s.Coins(),
                                    s.TotalNumberOfCoins(), s.NumberOfAdsViewed(), s.NoAdsTickets(),
                                    s.TotalNumberOfFighters(), s.CurrentBrawler(), s.SelectedAvatar(),
                                    s.HasEnteredShop(), s.ZorbPassLevel(), s.Authorization(), s.Age()}),
                  std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, -2, 9, 1, 20, 2, 1}));
        EXPECT_EQ(s.BrawlersArray(), (Flags{true, false, true, false}));
        EXPECT_EQ(s.Nickname(), "Вимо");
        EXPECT_EQ(s.ViewedAds, (Counters{1, 2, 3}));
    };
    const Case cases[] = {
        {kBom + full, checkFull},
        {full, checkFull},  // no byte-order mark
        {R"({"BrawlersArray": [true, true, true, true, true, true], "ViewedAds": [4, 5, 6, 7]})",
         [](const DataService& s) {
             // Extra entries are dropped: six flags are cut to four, and four counters to three.
             EXPECT_EQ(s.BrawlersArray(), Flags(4, true));
             EXPECT_EQ(s.ViewedAds, (Counters{4, 5, 6}));
         }},
        {R"({"Nickname": null, "BrawlersArray": null, "ViewedAds": [9], "Extra": {"x": [1]}, "Gems": 5})",
         [](const DataService& s) {
             // A null member counts as absent, a short counter list is filled with zeros, and an
             // unknown member such as Extra is passed over without costing the Gems after it.
             EXPECT_EQ(s.Nickname(), "");
             EXPECT_EQ(s.BrawlersArray(), Flags(4, false));
             EXPECT_EQ(s.ViewedAds, (Counters{9, 0, 0}));
             EXPECT_EQ(s.Gems(), 5);
             EXPECT_EQ(s.Coins(), 0);
         }},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.WriteFile(kProfileFile, c.text);
        zv::LogCapture log;
        DataService* service = world.LoadedDataService(4);
        c.check(*service);
        EXPECT_EQ(log.Count("save file"), 0u) << c.text;
    }
}

TEST(DataServiceFile, FileWithoutARecordGivesDefaultsAndStaysUntilTheNextChange) {
    // Texts that hold no record: nothing, only the mark, only white space, and a bare null. They
    // do not count as damage, so there is a warning but no copy kept aside.
    for (const std::string text : {"", kBom, " \r\n\t", "null"}) {
        TestWorld world;
        world.WriteFile(kProfileFile, text);
        zv::LogCapture log;
        DataService* service = world.LoadedDataService(2);
        EXPECT_TRUE(
            log.Contains(zv::LogLevel::Warning, "Save file is empty or invalid. Defaults will be used."));
        EXPECT_EQ(service->BrawlersArray(), Flags(2, false)) << text;

        world.PauseAndSettle();  // nothing changed: the file stays, and there is nothing to keep aside
        EXPECT_EQ(world.ReadFile(kProfileFile), text);
        EXPECT_TRUE(world.DamagedCopies(kProfileFile).empty());
        // The grant saves without a pause, and 0 + 1 is what replaces the empty text.
        service->AddGems(1);
        world.Settle();
        EXPECT_EQ(Assets::Scripts::Services::SaveUserData::FromJson(world.ReadFile(kProfileFile))->Gems, 1);
    }
}

TEST_F(DataServiceLoadTest, ChangeBeforeTheLoadEndsIsOverwrittenAndNotSaved) {
    WriteFile(kProfileFile, R"({"Gems": 7})");
    DataService* service = AddDataService();
    // The load has not ended yet, so the 100 is lost: the file's 7 replaces it and the sum is not
    // 107.
    service->AddGems(100);
    ASSERT_TRUE(engine().RunUntil([service] { return service->IsLoaded(); }, 600));
    EXPECT_EQ(service->Gems(), 7);

    // With the file gone, a profile still marked as changed would be written again at the pause.
    // No file afterwards means that the early change left no such mark.
    RemoveFile(kProfileFile);
    PauseAndSettle();
    EXPECT_FALSE(FileExists(kProfileFile));
}

// The read lands after the service is gone: nothing of the load runs (the sanitizer build would
// see a use of the freed service), the file stays as it was and nothing is logged as damage.
TEST_F(DataServiceLoadTest, AServiceDestroyedWhileItsFileIsReadIsLeftAlone) {
    // Gems is damaged on purpose: if the load went on after the service was gone, it would log the
    // wrong type, and that is the line looked for at the end.
    const std::string text = std::string(kBom) + R"({"Gems": "many"})";
    WriteFile(kProfileFile, text);
    const zv::LogCapture log;
    DataService* service = AddDataService();
    engine().RunFrames(1);  // Start: the read is handed to a worker
    zv::Object::Destroy(service->gameObject());
    engine().ProcessDestroys();  // gone before the read's result comes back next frame
    engine().RunFrames(3);
    EXPECT_EQ(DataService::Instance(), nullptr);
    Settle();
    EXPECT_EQ(ReadFile(kProfileFile), text);
    EXPECT_FALSE(log.Contains(zv::LogLevel::Warning, "not a 32-bit integer"));
}

TEST_F(DataServiceLoadTest, SecondServiceDestroysItselfAndTheFirstStays) {
    DataService* first = AddDataService();
    // A Ref turns false when its object is destroyed, where a plain pointer would be left
    // dangling. The later service gives way, so Instance stays with the first.
    zv::Ref<DataService> second = AddDataService();
    engine().RunFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(DataService::Instance(), first);
    EXPECT_TRUE(first->IsLoaded());
}

}  // namespace
}  // namespace core_test
