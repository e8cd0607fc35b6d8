// The custom picture store and the chooser: the slot files under their literal backslash name,
// damaged files kept aside, stored flags of any length, taking a brawler away, and custom ids that
// name no picture.
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "tests/game/cases/CustomCaseFixture.h"

#include <string>

namespace cases_test {
namespace {

// Encodes a PNG and decodes it again, so the sprite holds a real texture. The width serves as the
// picture's identity: tests read it back to tell which picture a slot got.
std::shared_ptr<zv::Sprite> PictureOfWidth(int width) {
    const std::string png = zv::test::Png(width, 40);
    return zv::Sprite::Create(
        zv::ImageCodec::Decode(std::vector<std::uint8_t>(png.begin(), png.end())).texture, "test",
        {0.0f, 0.0f});
}

TEST_F(CustomCaseTest, ASavedPictureIsTheFolderTextABackslashAndTheSlotAndComesBackFromItsFile) {
    OpenMenu();
    store->SaveImageDataToDirectory(3, PictureOfWidth(77));
    Settle();
    // Joined as text: beside the data folder, one file whose name holds the backslash.
    const std::filesystem::path file = CustomPictureFile(3);
    // Compared as text because the backslash belongs to the file name here; joining with the path
    // operator would put the file inside the folder instead.
    EXPECT_EQ(file.string(), CustomBrawlerData::FolderText() + "\\3");
    EXPECT_TRUE(zv::FileSystem::Exists(file));
    EXPECT_NE(file.filename().string().find('\\'), std::string::npos);

    // Fills the other nine slots so that loading can complete. Slot 3 is left out because the
    // helper would overwrite the saved picture with one 43 wide, and the 77 expected below would
    // prove nothing.
    for (int slot = 0; slot < CustomDefaultBox::kSlots; ++slot)
        if (slot != 3) WritePictureFile(slot);
    Restart();
    int raised = 0;
    OpenMenu();
    EXPECT_EQ(StoredWidth(3), 77);  // from the file: no address was ever stored for it
    EXPECT_EQ(StoredWidth(8), 48);
    EXPECT_TRUE(store->IsImagesLoadComplete);
    // The chooser's tiles took the pictures once they were all in.
    EXPECT_EQ(chooser->_fighterImageSlot[3]->sprite(), store->_brawlerSprites[3]);
    // Added after the menu has loaded its pictures, so the count covers only the explicit check
    // that follows.
    store->OnImagesLoadedHandler.Add([&raised] { ++raised; });
    store->CheckCompleteLoad();
    Land();
    EXPECT_EQ(raised, 1);
}

TEST_F(CustomCaseTest, AFileThatIsNoPictureIsKeptAsideAndItsSlotIsEmpty) {
    WritePictureFile(1);
    // The file exists and can be read but does not decode, which is the damage this test is about.
    zv::FileSystem::WriteAllTextAtomic(CustomPictureFile(4), "not a picture");
    zv::LogCapture log;
    Restart();
    OpenMenu();
    EXPECT_EQ(StoredWidth(1), 41);
    EXPECT_EQ(StoredWidth(4), 0);
    EXPECT_FALSE(store->IsImagesLoadComplete);
    EXPECT_TRUE(log.Contains(zv::LogLevel::Error, "Catch exception: "));
    EXPECT_FALSE(zv::FileSystem::Exists(CustomPictureFile(4)));
    // Only the folder of this name is used. The rest of the name is not relied on: the loop
    // accepts any file that starts with the slot's file name followed by ".damaged-".
    const std::filesystem::path aside = zv::FileSystem::DamagedName(CustomPictureFile(4));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(aside.parent_path()))
        kept = kept || entry.path().filename().string().starts_with(CustomPictureFile(4).filename().string() +
                                                                    ".damaged-");
    EXPECT_TRUE(kept);
    // The slot takes a new picture as any empty one does.
    store->SaveImageDataToDirectory(4, PictureOfWidth(12));
    EXPECT_EQ(StoredWidth(4), 12);
}

TEST_F(CustomCaseTest, StoredFlagsOfAnyLengthOwnWhatTheyHoldAndAreWrittenBackWhole) {
    // Lists shorter than the ten slots, longer than them, and empty.
    const struct {
        const char* what;
        std::vector<bool> stored;
    } kCases[] = {
        {"five flags", {true, false, true, false, false}},
        {"twelve flags", {false, true, false, false, false, false, false, false, false, false, true, true}},
        {"none", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new start, with the flags stored before the menu opens, since the
        // chooser is checked right after opening.
        Restart();
        StoreCompleteCase();
        PreferenceArrays::SetBoolArray(ChooseCustomBrawler::SAVE_CUSTOM_BRAWLERS, c.stored);
        OpenMenu();
        for (int slot = 0; slot < ChooseCustomBrawler::kSlots; ++slot) {
            // A slot past the end of the stored list counts as not owned: with five flags, slots 5
            // to 9 are locked. With twelve, the last two flags name no slot and are ignored.
            const bool owned =
                static_cast<size_t>(slot) < c.stored.size() && c.stored[static_cast<size_t>(slot)];
            EXPECT_EQ(chooser->IsOwned(slot), owned) << slot;
            EXPECT_EQ(chooser->_fightersButton[static_cast<size_t>(slot)]->interactable(), owned) << slot;
            EXPECT_EQ(chooser->_fightersName[static_cast<size_t>(slot)]->text(),
                      owned ? fmt::format("Боец {}", slot) : "???")
                << slot;
            // The complete case shows its tiles in the collection.
            EXPECT_TRUE(chooser->_fightersSlots[static_cast<size_t>(slot)]->activeSelf()) << slot;
        }
        chooser->SaveCustomBrawler(9, false);
        const std::vector<bool> written = OwnedCustom();
        // Saving one brawler writes all ten flags, whatever length was stored: five are padded,
        // twelve are cut. Slot 0 must keep its old value, so the write does not lose what was
        // owned before.
        ASSERT_EQ(written.size(), 10u);
        EXPECT_TRUE(written[9]);
        EXPECT_EQ(written[0], !c.stored.empty() && c.stored[0]);
    }
}

TEST_F(CustomCaseTest, TakingTheCurrentCustomBrawlerAwayMakesTheStartingOneCurrentAndSavesIt) {
    StoreCompleteCase();
    PreferenceArrays::SetBoolArray(ChooseCustomBrawler::SAVE_CUSTOM_BRAWLERS,
                                   {false, false, true, true, false, false, false, false, false, false});
    Restart();
    // Custom brawlers are stored as negative ids, slot = -id - 1, so -3 is custom slot 2.
    OpenMenu([](DataService& d) { d.SetCurrentBrawler(-3); });
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), store->_brawlerSprites[2]);
    chooser->DeleteCustomBrawler(3);  // not the current one: the current stays
    EXPECT_EQ(data->CurrentBrawler(), -3);
    chooser->DeleteCustomBrawler(2);
    // Slot 2 was the one in use, so the choice falls back to ordinary brawler 9.
    EXPECT_EQ(data->CurrentBrawler(), 9);
    Settle();
    // Read from the profile file, so the new choice has to be saved and not just held in memory.
    EXPECT_EQ(ProfileOnDisk().CurrentBrawler, 9);
    EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[9]);
    EXPECT_EQ(chooser->_fightersName[2]->text(), "???");
    EXPECT_FALSE(chooser->_fightersButton[2]->interactable());
    // Both removals are written: slots 2 and 3 were the only ones owned.
    EXPECT_EQ(OwnedCustom(), std::vector<bool>(10, false));
}

TEST_F(CustomCaseTest, ACustomIdThatNamesNoPictureShowsTheStartingBrawlerWithALogLine) {
    StoreCompleteCase();
    // The file goes too, because a picture found on disk would be used without asking the server.
    std::filesystem::remove(CustomPictureFile(3));
    zv::Prefs::SetString("url3", server.Url("/missing"));  // and it cannot be downloaded again
    const struct {
        std::int32_t current;
        zv::LogLevel level;
        const char* logged;
    } kCases[] = {{-11, zv::LogLevel::Error, "No custom brawler 10: custom brawlers are 0 to 9"},
                  {-4, zv::LogLevel::Warning, "Custom brawler 3 has no picture"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.current);
        // Created before the menu opens, since the line is logged while the main menu picks its
        // picture.
        zv::LogCapture log;
        Restart();
        OpenMenu([&c](DataService& d) { d.SetCurrentBrawler(c.current); });
        EXPECT_EQ(hub->brawlerUIMainMenu->sprite(), hub->brawlerUI[9]);
        EXPECT_TRUE(log.Contains(c.level, c.logged));
        EXPECT_EQ(data->CurrentBrawler(), c.current);  // shown differently, stored as it was
    }
}

}  // namespace
}  // namespace cases_test
