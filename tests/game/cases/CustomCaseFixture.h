#pragma once

#include "engine/ui/InputField.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/core/PreferenceArrays.h"
#include "tests/game/cases/CaseFixture.h"
#include "tests/support/PictureServer.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace cases_test {

using Assets::Scripts::Custom::ChooseCustomBrawler;
using Assets::Scripts::Custom::CustomBrawlerData;

// The main menu with the custom case, its store and chooser, and a picture server of the test's
// own; the editor is driven through its screens as a finger would.
class CustomCaseWorld : public CaseWorld {
public:
    using CaseWorld::CaseWorld;
    // Builds the menu for a registered player (set up further by `profile`).
    AllScript& OpenMenu(const std::function<void(DataService&)>& profile = {}) {
        Open([&profile](DataService& d) {
            Registered(d);
            if (profile) profile(d);
        });
        box = hub->customDefaultBox.Get();
        chooser = hub->_chooseCustomBrawler.Get();
        store = CustomBrawlerData::Instance();
        Land();
        return *hub;
    }

    // Frames enough for any download or file read asked for to land.
    void Land() { engine().RunFrames(4); }

    // The custom case's panel, from the main menu (its tile ends the row of cases).
    void OpenCustomCase() {
        ASSERT_TRUE(zv::test::Drag(engine(), "CaseTiles", -4000.0f, 0.0f));
        ASSERT_TRUE(Tap("OpenCustomCase"));
    }
    // Slot `slot`'s settings, from the custom case's panel.
    void OpenSlot(int slot) {
        if (!Shown("createMenu")) {
            ASSERT_TRUE(Tap("OpenCreateMenu"));
        }
        ASSERT_TRUE(Tap(fmt::format("BrawlerSetting({})", slot)));
    }
    ::testing::AssertionResult Type(const std::string& path, const std::string& text) {
        return zv::test::Type(engine(), path, text);
    }
    // Types an address into the open slot's link field and loads it.
    void LoadPicture(const std::string& url) {
        ASSERT_TRUE(Type("link", url));
        ASSERT_TRUE(Tap("load"));
        Land();
    }
    // Fills the open slot's name and description (after what they hold) and saves.
    void NameAndSave(const std::string& name, const std::string& description) {
        ASSERT_TRUE(Type("settingMenu/Body/name", name));
        ASSERT_TRUE(Type("settingMenu/Body/description", description));
        ASSERT_TRUE(Tap("save"));
    }
    // A complete slot, from the case's panel: its picture from /brawler/N.png of the server.
    void FillSlot(int slot) {
        OpenSlot(slot);
        LoadPicture(server.Url(fmt::format("/brawler/{}.png", slot)));
        NameAndSave(fmt::format("Боец {}", slot), fmt::format("Описание {}", slot));
    }
    // Ten complete slots stored as a finished case leaves them (addresses, names, descriptions and
    // the pictures' files), for a menu opened after it.
    void StoreCompleteCase() {
        std::vector<std::string> names, texts;
        for (int slot = 0; slot < CustomDefaultBox::kSlots; ++slot) {
            zv::Prefs::SetString("url" + std::to_string(slot),
                                 server.Url(fmt::format("/brawler/{}.png", slot)));
            names.push_back(fmt::format("Боец {}", slot));
            texts.push_back(fmt::format("Описание {}", slot));
            WritePictureFile(slot);
        }
        PreferenceArrays::SetStringArray("names", names);
        PreferenceArrays::SetStringArray("descriptions", texts);
    }
    void WritePictureFile(int slot) const {
        std::filesystem::create_directories(CustomPictureFile(slot).parent_path());
        zv::FileSystem::WriteAllTextAtomic(
            CustomPictureFile(slot),
            zv::test::Png(40 + slot, 40, zv::test::PictureServer::BrawlerColour(slot)));
    }

    // The width a slot's picture in the store has (the server's pictures are 40 + N wide).
    int StoredWidth(int slot) const {
        const auto sprite = store->_brawlerSprites[static_cast<size_t>(slot)];
        return sprite ? sprite->texture->width() : 0;
    }
    static std::string FieldText(const std::string& path) {
        const zv::GameObject* o = Find(path);
        const auto* field = o != nullptr ? o->GetComponent<zv::InputField>() : nullptr;
        return field != nullptr ? field->text() : "<none>";
    }
    std::vector<bool> OwnedCustom() const { return PreferenceArrays::GetBoolArray("SaveCustomBrawlers"); }

    zv::test::PictureServer server;
    CustomDefaultBox* box = nullptr;
    ChooseCustomBrawler* chooser = nullptr;
    CustomBrawlerData* store = nullptr;
};

class CustomCaseTest : public ::testing::Test, public CustomCaseWorld {};

}  // namespace cases_test
