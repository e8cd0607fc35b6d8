#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/DebugSwitches.h"
#include "engine/automation/ObjectFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/MiniGameInfo.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/Fingers.h"
#include "tests/support/SceneQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace frame_test {

using Assets::Scripts::Games::DeathMenuController;
using Assets::Scripts::Games::MiniGameType;
using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;
using game::minigames::MenuIndexOf;
using game::minigames::MiniGameOf;
using game::test::Sent;
using game::test::Shown;
using game::test::TextOf;
using Src::Advertising::AdsCallback;
using Src::Advertising::AdsType;

inline constexpr MiniGameType kAllGames[] = {MiniGameType::ZorbJump, MiniGameType::ZorbRun,
                                             MiniGameType::ZorbMan, MiniGameType::ZorbPong,
                                             MiniGameType::VimoBird};

// An ad network whose rewarded advertisements answer when the test says so.
class FakeAds : public Src::Advertising::IAdsAdapter {
public:
    bool ready = true;
    int rewardedShown = 0;
    int interstitialsShown = 0;
    AdsCallback success, close;

    bool IsSupportAndReady(AdsType type) override { return ready || type == AdsType::Interstitial; }
    void Init(AdsCallback callback) override { callback(); }
    void ShowRewarded(AdsCallback s, AdsCallback c, const std::string&) override {
        ++rewardedShown;
        success = std::move(s);
        close = std::move(c);
    }
    void ShowInterstitial(AdsCallback callback, const std::string&) override {
        ++interstitialsShown;
        if (callback) callback();
    }
    // The advertisement was watched to the end, then closed.
    void Reward() {
        if (success) success();
        if (close) close();
    }
};

// A mini-game scene as the game loads it, over a loaded profile with the services it talks to,
// and a main scene to go home to. Buttons are pressed as a finger would.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        engine.System<zv::AudioSystem>();
        engine.System<zv::UISystem>();
        game::RegisterGameScenes(engine.Scenes());
        engine.Scenes().Register("SampleScene", [](zv::Scene&) {});  // home, without the menu's weight
        auto adapter = std::make_unique<FakeAds>();
        ads = adapter.get();
        std::vector<std::unique_ptr<Src::Advertising::IAdsAdapter>> adapters;
        adapters.push_back(std::move(adapter));
        Src::Advertising::AdvertisingViewer::Instance().Init(std::move(adapters));
        game::EnsureServices();
        data = DataService::Instance();
        EXPECT_TRUE(engine.RunUntil([this] { return data->IsLoaded(); }, 600));
    }
    ~FrameTest() override { engine.Shutdown(); }

    // Opens a game's scene; a game seen before opens without its help.
    DeathMenuController& Open(MiniGameType type, bool seenBefore = true) {
        zv::Prefs::SetInt(MiniGameOf(type).firstPlayKey, seenBefore ? 1 : 0);
        engine.Scenes().LoadNow(MiniGameOf(type).scene);
        engine.RunFrames(1);
        menu = zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
        return *menu;
    }
    // The frame of a game's scene without the game, for waits that the game's own play could end.
    DeathMenuController& OpenFrameOnly(MiniGameType type) {
        engine.Scenes().Register("FrameOnly", [type](zv::Scene&) { game::BuildMiniGameFrame(type); });
        zv::Prefs::SetInt(MiniGameOf(type).firstPlayKey, 1);
        engine.Scenes().LoadNow("FrameOnly");
        engine.RunFrames(1);
        menu = zv::GameObject::Find("DeathMenuController")->GetComponent<DeathMenuController>();
        return *menu;
    }
    // The play ends with these pending earnings, as a game would end it.
    void GameOver(int gems, int coins) {
        menu->Gems = gems;
        menu->Coins = coins;
        ASSERT_TRUE(zv::DebugSwitches::Get().Set("ForceGameOver"));
        engine.RunFrames(1);
    }

    ::testing::AssertionResult Tap(const std::string& path) { return zv::test::Tap(engine, path); }
    void Key(zv::KeyCode key) { zv::test::Key(engine, key); }
    static std::string ActiveScene() { return zv::SceneManager::GetActiveScene().name(); }
    // The profile file as it is on disk once every write has finished.
    std::string ProfileFile() {
        EXPECT_TRUE(engine.Tasks().Drain(5.0));
        return zv::FileSystem::ReadAllText(dir / DataService::SaveFileName);
    }

    zv::test::TempDir dir;
    zv::Engine engine{zv::EngineConfig{.development = true, .seed = 1, .dataDir = dir.path()}};
    FakeAds* ads = nullptr;
    DataService* data = nullptr;
    DeathMenuController* menu = nullptr;
};

}  // namespace frame_test
