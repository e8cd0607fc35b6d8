#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/menu/AllScript.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/support/TempDir.h"

// What the benchmarks of the main menu's screens share.
namespace bench {

using Assets::Scripts::Services::DataService;

// An engine with the menu's services and a registered player who has collected today's daily
// reward (so the calendar stays closed); the menu itself is built by Open().
struct Menu {
    explicit Menu(int width = 540, int height = 960) {
        engine.AddSystem<zv::RenderSystem>(zv::DisplaySettings{.width = width, .height = height});
        engine.AddSystem<zv::UISystem>();
        auto* core = zv::GameObject::Create("GameCore")->AddComponent<GameCore>();
        zv::GameObject::Create("AnalyticsService")
            ->AddComponent<Assets::Scripts::Services::AnalyticsService>();
        auto* data = zv::GameObject::Create("DataService")->AddComponent<DataService>();
        data->_brawlersCount = Assets::Scripts::BrawlerCatalogue::Get().Count();
        engine.RunUntil([data, core] { return data->IsLoaded() && core->SaveData.has_value(); }, 600);
        if (core->SaveData) core->SaveData->LastCollectionDate = zv::Clock::Now();
        data->SetNickname("Вимо");
        data->SetAuthorization(2);  // registered, so the menu shows rather than the nickname panel
        data->SetAge(1);            // the age question answered
        for (int slot = 0; slot < 40; slot += 3) data->SetBrawlersArray(slot, true);
        data->SetCurrentBrawler(30);
        data->AddGems(1250);
        data->AddCoins(48730);
    }
    // The menu built and started: what loading the main scene costs on the main thread.
    void Open() {
        hub = game::BuildMainMenu();
        engine.RunFrames(1);
    }

    zv::test::TempDir folder{"bench-menu"};
    zv::Engine engine{zv::EngineConfig{.seed = 1, .dataDir = folder.path()}};
    AllScript* hub = nullptr;
};

}  // namespace bench
