#pragma once

#include "game/core/SaveUserData.h"
#include "tests/game/menu/MenuFixture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace menu_test {

using Assets::Scripts::Services::SaveUserData;

// The menu over a registered player, with what the economy's tests read back: the profile as
// its file holds it (so a payment can be seen to be saved without a pause or a quit) and the
// texts of the named objects.
class EconomyTest : public MenuTest {
protected:
    // The profile file once every write asked for so far has finished; nothing when there is none.
    std::optional<SaveUserData> Saved() {
        Settle();
        if (!FileExists(DataService::SaveFileName)) return std::nullopt;
        return SaveUserData::FromJson(ReadFile(DataService::SaveFileName));
    }
    // A new engine on an emptied data folder with the menu's services, as a first run of the game:
    // for a table of cases, each on its own.
    void FreshStart() {
        StartEngine();
        for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
            std::filesystem::remove_all(entry.path());
        engine().System<zv::AudioSystem>();
        engine().System<zv::UISystem>();
        AddGameCore();
        zv::GameObject::Create("AnalyticsService")->AddComponent<AnalyticsService>();
        data = LoadedDataService(Assets::Scripts::BrawlerCatalogue::Get().Count());
    }
    // The menu built over a registered player that `profile` then sets up.
    AllScript& OpenWith(const std::function<void(DataService&)>& profile) {
        return Open([&profile](DataService& d) {
            Registered(d);
            if (profile) profile(d);
        });
    }
    static std::string TextOf(const std::string& name) {
        const zv::GameObject* o = Find(name);
        const zv::Text* text = o != nullptr ? o->GetComponentInChildren<zv::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    using MenuTest::TextOf;
};

}  // namespace menu_test
