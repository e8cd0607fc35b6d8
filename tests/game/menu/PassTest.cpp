// The pass: the level from the opened cases, the prizes it unlocks, claims pressed as a finger
// would, the claimed flags in their stored form, and a damaged flag value.
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/core/PreferenceArrays.h"
#include "tests/game/menu/EconomyFixture.h"

namespace menu_test {
namespace {

// Opens the pass for a player with a chosen number of opened cases, claims prizes through taps,
// and compares the balances, button sprites, saved profile and flag preference. Data runs one way:
// cases give a level, the level unlocks prize buttons, and a claim pays into the profile and marks
// its flag under the key below. Because claims live in that preference and balances in the profile
// file, the tests check both. Preferences a test needs must be set before the menu opens.
constexpr const char* kFlagsKey = "zorbPassPriseMassTake";

class PassTest : public EconomyTest {
protected:
    // Both values go into the profile before the menu is built, so the level under test is the one
    // worked out at the start. The tap is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    AllScript& OpenPass(std::int32_t cases, std::int32_t storedLevel = 0) {
        AllScript& menu = OpenWith([&](DataService& d) {
            d.AddTotalNumberOfOpenCases(cases);
            d.ChangeZorbPassLevel(storedLevel);
        });
        EXPECT_TRUE(Tap("OpenZorbPass"));
        return menu;
    }
    static std::string Prize(std::int32_t i) { return "ZorbPassPrise(" + std::to_string(i) + ")"; }
};

TEST_F(PassTest, TheLevelFollowsTheOpenedCasesAndUnlocksThePrizesUpToIt) {
    // Fifteen cases make a level, capped at 20: 299 / 15 gives 19 and 450 / 15 would give 30. In
    // the last row 20 cases give just 1, yet the stored level 20 stays, so a level already reached
    // is not lowered.
    const struct {
        std::int32_t cases, storedLevel, level;
        const char* text;
    } kCases[] = {{14, 0, 0, "0/20"},    {15, 0, 1, "1/20"},    {299, 0, 19, "19/20"},
                  {300, 0, 20, "20/20"}, {450, 5, 20, "20/20"}, {20, 20, 20, "20/20"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cases << " cases, stored level " << c.storedLevel);
        FreshStart();
        AllScript& menu = OpenPass(c.cases, c.storedLevel);
        EXPECT_EQ(data->ZorbPassLevel(), c.level);
        EXPECT_EQ(TextOf(menu.textSliderZorbPassMenu), c.text);
        // One slider counts cases and stops at 300 (20 levels of 15); the other counts levels.
        EXPECT_EQ(menu.zorbPassSlider->value(), static_cast<float>(std::min(c.cases, 300)));
        EXPECT_EQ(menu.zorbPassSliderMenu->value(), static_cast<float>(c.level));
        // Stops the test before the loop can index past a shorter array.
        ASSERT_EQ(menu.zorbPassPriseMass.size(), 20u);
        for (std::int32_t i = 0; i < 20; ++i) {
            EXPECT_EQ(menu.zorbPassPriseMass[static_cast<size_t>(i)]->interactable(), i < c.level) << i;
            // Button indices start at 0 and object names at 1, so level 1 unlocks index 0, named
            // PassPrize1.
            EXPECT_EQ(Shown("PassPrize" + std::to_string(i + 1) + "/PrizeLock"), i >= c.level) << i;
        }
    }
}

TEST_F(PassTest, APrizePaysOnceAndIsSavedAtOnce) {
    AllScript& menu = OpenPass(40);  // level 2
    // 40 / 15 is level 2 and level 3 starts at 45 cases, hence 5 more.
    EXPECT_EQ(TextOf(menu._zorbPassNextLevel), "Ещё 5 кейсов до уровня 3");
    ASSERT_TRUE(Tap(Prize(0)));
    EXPECT_EQ(data->Coins(), 150);
    EXPECT_EQ(data->TotalNumberOfCoins(), 150);
    EXPECT_EQ(TextOf(menu.coinsMainMenu), "150");
    EXPECT_EQ(TextOf(menu.statistics2), "150");
    EXPECT_EQ(menu.zorbPassPriseMassImg[0]->sprite(), menu.zorbPassButtonUsedCoins);
    EXPECT_FALSE(Shown("PassPrize1/PrizeReady"));
    ASSERT_TRUE(Tap(Prize(1)));
    EXPECT_EQ(data->Gems(), 20);
    EXPECT_EQ(data->TotalNumberOfGems(), 20);
    EXPECT_EQ(menu.zorbPassPriseMassImg[1]->sprite(), menu.zorbPassButtonUsedGems);
    const std::optional<SaveUserData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coins, 150);
    EXPECT_EQ(saved->Gems, 20);
    const std::string flags = zv::Prefs::GetString(kFlagsKey);

    // A second press on a claimed prize pays nothing and writes nothing.
    data->MarkDirty();  // would be written by any save
    // The tap still lands, so the button stays pressable and it is the claim itself that has to
    // refuse.
    ASSERT_TRUE(Tap(Prize(0)));
    EXPECT_EQ(data->Coins(), 150);
    EXPECT_EQ(zv::Prefs::GetString(kFlagsKey), flags);
    EXPECT_EQ(Saved()->Coins, 150);
    // Above the level nothing can be claimed, by finger or by call; outside the prizes neither.
    EXPECT_FALSE(Tap(Prize(2)));
    // 2 and 19 are real prizes above level 2; -1 and 20 lie just outside the twenty. The direct
    // calls go past the disabled buttons, so the method needs its own checks.
    for (const std::int32_t i : {2, 19, -1, 20, 1000}) menu.ZorbPassPrise(i);
    EXPECT_EQ(data->Coins(), 150);
    EXPECT_EQ(zv::Prefs::GetString(kFlagsKey), flags);
}

TEST_F(PassTest, PrizeTenIsItsBrawlerAndPrizesOneAndTenAreStoredInTheirForm) {
    // 150 / 15 is level 10, so index 9 is the last prize unlocked.
    AllScript& menu = OpenPass(150);
    ASSERT_TRUE(Tap(Prize(0)));
    ASSERT_TRUE(Tap(Prize(9)));
    // Pins the exact stored text: a change of format would leave flags already on a device
    // unreadable.
    EXPECT_EQ(zv::Prefs::GetString(kFlagsKey), "AhQAAAABAgA=");
    EXPECT_TRUE(data->BrawlersArray()[50]);
    EXPECT_TRUE(menu.brawlerMassSelect[50]->interactable());
    EXPECT_EQ(TextOf(menu.statistics5), "2");
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_TRUE(Shown("menuDropKotolit"));
    EXPECT_FLOAT_EQ(menu.musicFx->volume(), 0.02f);  // ducked while the prize is shown
    EXPECT_EQ(TextOf("menuDropKotolit/Card/DropName"), "Котольт");
    EXPECT_EQ(menu.zorbPassPriseMassImg[9]->sprite(), menu.zorbPassButtonUsedKotolit);
    EXPECT_TRUE(Saved()->BrawlersArray[50]);
    ASSERT_TRUE(Tap("zorbPassOn"));
    EXPECT_FALSE(Shown("menuDropKotolit"));
    EXPECT_TRUE(Shown("brawlPass"));
    EXPECT_FLOAT_EQ(menu.musicFx->volume(), AllScript::kMenuMusicVolume);

    // The next start shows both as claimed.
    AllScript& again = Open();
    EXPECT_TRUE(again.zorbPassPriseMassTake[0] && again.zorbPassPriseMassTake[9]);
    EXPECT_EQ(again.zorbPassPriseMassImg[0]->sprite(), again.zorbPassButtonUsedCoins);
    EXPECT_EQ(again.zorbPassPriseMassImg[9]->sprite(), again.zorbPassButtonUsedKotolit);
    // Index 1 is unlocked at level 10 but was never pressed, so it must not look claimed.
    EXPECT_NE(again.zorbPassPriseMassImg[1]->sprite(), again.zorbPassButtonUsedGems);
}

TEST_F(PassTest, PrizeTwentyIsItsBrawlerAndEscClosesItsPanelWithTheMusicBack) {
    AllScript& menu = OpenPass(300);
    ASSERT_TRUE(Tap(Prize(19)));
    EXPECT_TRUE(data->BrawlersArray()[51]);
    EXPECT_FALSE(data->BrawlersArray()[50]);  // only the prize pressed
    EXPECT_TRUE(Saved()->BrawlersArray[51]);
    EXPECT_TRUE(Shown("menuDropOrvel_tanis"));
    EXPECT_EQ(TextOf("menuDropOrvel_tanis/Card/DropName"), menu.GetBrawlerName(51));
    Key(zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("menuDropOrvel_tanis"));
    EXPECT_TRUE(Shown("brawlPass"));
    EXPECT_FLOAT_EQ(menu.musicFx->volume(), AllScript::kMenuMusicVolume);
}

TEST_F(PassTest, AFlagValueThatIsNotBase64ReadsAsTwentyUnclaimedPrizes) {
    // Written before the menu opens, since the flags are read during its start; the log capture is
    // in place by then for the same reason.
    zv::Prefs::SetString(kFlagsKey, "%%% not base64 %%%");
    zv::LogCapture log;
    AllScript& menu = OpenPass(30);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "every prize reads as unclaimed"));
    for (bool claimed : menu.zorbPassPriseMassTake) EXPECT_FALSE(claimed);
    // The rest of the start ran: the pass and the balances are shown.
    EXPECT_EQ(TextOf(menu.textSliderZorbPassMenu), "2/20");
    EXPECT_EQ(TextOf(menu.gemsMainMenu), "0");
    // A claim writes the flags back, so the damaged text is replaced by a readable array of
    // twenty.
    ASSERT_TRUE(Tap(Prize(1)));
    EXPECT_EQ(PreferenceArrays::GetBoolArray(kFlagsKey).size(), 20u);
}

}  // namespace
}  // namespace menu_test
