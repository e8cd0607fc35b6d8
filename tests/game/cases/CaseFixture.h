#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/AnimateCase.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/SaveData.h"
#include "game/core/SaveUserData.h"
#include "game/menu/AllScript.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/SceneQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

namespace cases_test {

using game::test::Sent;
using game::test::Shown;
using game::test::TextOf;

using Assets::Scripts::BrawlerRarityType;
using Assets::Scripts::Case::AnimateCase;
using Assets::Scripts::Case::NewCase;
using Assets::Scripts::Case::OpenNewCaseSystem;
using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

// The main menu as the game builds it, with its case tiles and case screen, over a loaded profile of
// a registered player, with the services the cases talk to. Fingers tap as the script's `click`.
class CaseWorld : public core_test::TestWorld {
public:
    explicit CaseWorld(zv::EngineConfig config = {}) : TestWorld(std::move(config)) { Services(); }

    // The services of a fresh run on the same data folder, as the next start of the game.
    void Restart() {
        StartEngine();
        Services();
    }

    // Builds the menu; `profile` sets the player up first. The hub starts on the frame run here.
    AllScript& Open(const std::function<void(DataService&)>& profile = {}) {
        if (profile) profile(*data);
        DailyRewardCollectedToday();
        hub = game::BuildMainMenu();
        engine().RunFrames(1);
        opener = Find("_caseSystem")->GetComponent<OpenNewCaseSystem>();
        return *hub;
    }

    static NewCase* Tile(const std::string& code) { return Find(code)->GetComponent<NewCase>(); }
    bool CanPress() const { return opener->_animateCase->_buyButton->interactable(); }

    // Owns every slot of a tile's range but `free`, given as offsets from its first slot.
    void OwnAllBut(const std::string& code, std::initializer_list<int> free) {
        const NewCase* tile = Tile(code);
        for (int slot = tile->LowerID; slot <= tile->HigherID; ++slot) {
            const bool keepFree = std::find(free.begin(), free.end(), slot - tile->LowerID) != free.end();
            data->SetBrawlersArray(slot, !keepFree);
        }
    }
    // A whole opening of a tile by taps, each step once its animation has played.
    void OpenThrough(const std::string& code, int presses = 3) {
        Tile(code)->OpenCase();
        for (int press = 0; press < presses; ++press) {
            engine().RunSeconds(2.0);
            ASSERT_TRUE(Tap("_caseSystem/_animateCase/Open"));
        }
    }

    // The files as the game wrote them.
    Assets::Scripts::Services::SaveUserData ProfileOnDisk() const {
        return Assets::Scripts::Services::SaveUserData::FromJson(ReadFile(core_test::kProfileFile)).value();
    }
    ::SaveData SystemOnDisk() const { return SaveData::FromJson(ReadFile(core_test::kSystemFile)).value(); }

    DataService* data = nullptr;
    GameCore* core = nullptr;
    AllScript* hub = nullptr;
    OpenNewCaseSystem* opener = nullptr;

private:
    void Services() {
        StartGameServices();
        core = GameCore::Instance();
        data = DataService::Instance();
    }
};

// A registered player with the starting brawler and gems to spend.
inline void Registered(DataService& d, int gems = 500) {
    d.SetNickname("Вимо");
    d.SetAuthorization(2);
    d.SetAge(1);                             // the age question answered
    zv::Prefs::SetInt("New_case_space", 1);  // the new case announced and accepted
    d.SetBrawlersArray(9, true);
    d.SetCurrentBrawler(9);
    d.AddGems(gems);
}

class CaseTest : public ::testing::Test, public CaseWorld {};

}  // namespace cases_test
