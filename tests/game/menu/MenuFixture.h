#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/menu/AllScript.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Fingers.h"
#include "tests/support/SceneQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace menu_test {

using game::test::Sent;
using game::test::Shown;
using game::test::TextOf;

using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

// A registered player: nickname entered, age answered, starting brawler owned and chosen.
inline void Registered(DataService& d) {
    d.SetNickname("Вимо");
    d.SetAuthorization(2);
    d.SetAge(1);
    zv::Prefs::SetInt("New_case_space", 1);  // the new case announced and accepted
    d.SetBrawlersArray(9, true);
    d.SetCurrentBrawler(9);
    d.ChangeTotalNumberOfFighters(1);
}

// The main menu as the game builds it, over a loaded profile, with the services it talks to.
class MenuWorld : public game::test::TestWorld {
public:
    MenuWorld() {
        engine().System<zv::AudioSystem>();
        engine().System<zv::UISystem>();
        AddGameCore();
        zv::GameObject::Create("AnalyticsService")->AddComponent<AnalyticsService>();
        data = LoadedDataService(Assets::Scripts::BrawlerCatalogue::Get().Count());
    }

    // Builds the menu; `profile` sets the player up first. The hub starts on the frame run here.
    AllScript& Open(const std::function<void(DataService&)>& profile = {}) {
        if (profile) profile(*data);
        DailyRewardCollectedToday();
        hub = game::BuildMainMenu();
        engine().RunFrames(1);
        return *hub;
    }

    // A key, as a player would press it (see tests/support/Fingers.h).
    void Key(zv::KeyCode key) { zv::test::Key(engine(), key); }
    ::testing::AssertionResult Drag(const std::string& name, float dx, float dy) {
        return zv::test::Drag(engine(), name, dx, dy);
    }

    static std::string TextOf(const zv::Ref<zv::Text>& text) { return text ? text->text() : "<none>"; }

    DataService* data = nullptr;
    AllScript* hub = nullptr;
};

class MenuTest : public ::testing::Test, public MenuWorld {};

}  // namespace menu_test
