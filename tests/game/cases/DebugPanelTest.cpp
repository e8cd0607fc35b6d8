// The debug panel of the development environment: each switch acts once on the next frame and
// what it clears is saved; a player's game has no panel at all.
#include "engine/automation/DebugSwitches.h"
#include "engine/core/LogCapture.h"
#include "game/cases/DebugPanel.h"
#include "tests/game/cases/CustomCaseFixture.h"

namespace cases_test {
namespace {

// Sets the panel's named switches in a running game and checks what each one takes away or
// changes. A test opens the menu, often with a prepared profile, sets a switch, lets one frame
// run, and reads the result from the live data, the hub or the screens; where saving matters, it
// calls Settle and then reads the profile on disk. Development mode goes in through the
// constructor, when the world is built, so the test of a player's game uses the CustomCaseTest
// fixture instead.
class DebugPanelTest : public ::testing::Test, public CustomCaseWorld {
protected:
    DebugPanelTest() : CustomCaseWorld(zv::EngineConfig{.development = true}) {}

    // Sets a switch as `debug-switch` does; the panel acts on the next frame.
    void Switch(const char* name) {
        // A refused name ends only this helper, before the frame runs; the calling test still goes
        // on to its own checks.
        ASSERT_TRUE(zv::DebugSwitches::Get().Set(name));
        engine().RunFrames(1);
    }
    void Switch(const char* name, int value) {
        ASSERT_TRUE(zv::DebugSwitches::Get().Set(name, value));
        engine().RunFrames(1);
    }
    void OwnSlots(DataService& d, std::int32_t from, std::int32_t to) {
        for (std::int32_t slot = from; slot <= to; ++slot) d.SetBrawlersArray(slot, true);
    }
    // For ordinary slots only: a negative number, such as a worn custom brawler has, would become
    // a huge index in the cast.
    bool Owned(std::int32_t slot) const { return data->BrawlersArray()[static_cast<size_t>(slot)]; }
};

TEST_F(DebugPanelTest, ClearingSlotsTakesTheirBrawlersAwayAndSavesAtOnce) {
    OpenMenu([this](DataService& d) { OwnSlots(d, 10, 40); });
    auto* panel = Find("DebugPanel")->GetComponent<Assets::Scripts::Case::DebugPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_allScript.Get(), hub);

    Switch("_clearBrawlerId", 12);
    EXPECT_FALSE(Owned(12));
    EXPECT_TRUE(Owned(11) && Owned(13));
    EXPECT_FALSE(panel->_clearBrawlerId);  // turned off again: nothing more next frame

    Switch("_clearCasePrefs", 20);  // ten slots from 20
    for (std::int32_t slot = 20; slot <= 29; ++slot) EXPECT_FALSE(Owned(slot)) << slot;
    EXPECT_TRUE(Owned(19) && Owned(30));
    Switch("_clearCasePrefs", 0);  // a first slot of 0 clears nothing
    // Ten slots from 0 would end at 9, so the starting brawler in slot 9 would be lost if 0 were
    // taken as a real first slot.
    EXPECT_TRUE(Owned(9) && Owned(10));
    Settle();
    const auto saved = ProfileOnDisk();
    EXPECT_FALSE(saved.BrawlersArray[12]);
    EXPECT_FALSE(saved.BrawlersArray[25]);
    EXPECT_TRUE(saved.BrawlersArray[30]);
}

TEST_F(DebugPanelTest, ClearingAllBrawlersKeepsTheStartingOneAndMakesItCurrent) {
    OpenMenu([this](DataService& d) {
        OwnSlots(d, 0, 60);
        d.SetCurrentBrawler(42);
    });
    Switch("_clearAllBrawlers");
    for (std::int32_t slot = 0; slot <= 60; ++slot) EXPECT_EQ(Owned(slot), slot == 9) << slot;
    EXPECT_EQ(data->CurrentBrawler(), 9);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[9]);
    Settle();
    EXPECT_EQ(ProfileOnDisk().CurrentBrawler, 9);
    EXPECT_EQ(data->TotalNumberOfFighters(), 1);
}

TEST_F(DebugPanelTest, ClearingTheCustomCaseEmptiesItsTextsAndFlagsAndTheScreensFollow) {
    StoreCompleteCase();
    PreferenceArrays::SetBoolArray(ChooseCustomBrawler::SAVE_CUSTOM_BRAWLERS,
                                   {true, false, false, true, false, false, false, false, false, false});
    Restart();
    // Custom slot s is worn as -1 - s, so -4 is custom slot 3, one of the two flagged as owned
    // above.
    OpenMenu([](DataService& d) { d.SetCurrentBrawler(-4); });
    // Shows that the stored case was really loaded; without this, the count of 0 after the switch
    // would prove nothing.
    ASSERT_EQ(box->complete, 10);
    Switch("_clearCustomCase");
    EXPECT_EQ(PreferenceArrays::GetStringArray("names"), std::vector<std::string>(10));
    EXPECT_EQ(PreferenceArrays::GetStringArray("descriptions"), std::vector<std::string>(10));
    EXPECT_EQ(OwnedCustom(), std::vector<bool>(10, false));
    EXPECT_EQ(box->complete, 0);
    EXPECT_EQ(TextOf("countCompleteBrawlers"), "0/10");
    EXPECT_FALSE(chooser->IsOwned(3));
    EXPECT_EQ(data->CurrentBrawler(), 9);  // the worn custom brawler is gone
}

TEST_F(DebugPanelTest, TheDropChanceSwitchLogsItsBannerAndRaisesTheCasesChance) {
    OpenMenu();
    zv::LogCapture log;
    Switch("_isAbleCheatDropChance");
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error,
                             "404-404\t\t\t\tDEBUG DROP CHANCE 99% ACTIVATED\t\t\t\t\t\t\t\t404-404"));
    EXPECT_EQ(opener->_dropChance, 99);
}

TEST_F(CustomCaseTest, APlayersGameHasNoDebugPanel) {
    OpenMenu();
    EXPECT_EQ(Find("DebugPanel"), nullptr);
    EXPECT_FALSE(zv::DebugSwitches::Get().Set("_clearAllBrawlers"));
}

}  // namespace
}  // namespace cases_test
