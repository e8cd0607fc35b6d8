#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ObjectFinder.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "tests/support/Fingers.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <string>
#include <vector>

namespace game::test {

using Assets::Scripts::Services::DataService;

// A fresh data folder with a headless engine on it (seed 1 unless the configuration says
// otherwise); files in the folder are read and written directly.
class TestWorld {
public:
    explicit TestWorld(zv::EngineConfig config = {}) : config_(std::move(config)) {
        if (!config_.seed) config_.seed = 1;
        config_.dataDir = dir_.path();
        StartEngine();
    }
    virtual ~TestWorld() {
        engine_.reset();  // its writes first
        // The custom brawlers' pictures lie beside the folder: their folder's name and every
        // file's name start with the folder's name and "_CustomCaseData".
        std::error_code ec;
        const std::string prefix = dir_.path().filename().string() + "_CustomCaseData";
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path().parent_path(), ec))
            if (entry.path().filename().string().starts_with(prefix))
                std::filesystem::remove_all(entry.path(), ec);
    }

    // Ends the running engine (waiting for its writes) and starts another on the same folder,
    // as the next run of the game would.
    void StartEngine() {
        engine_.reset();
        engine_ = std::make_unique<zv::Engine>(config_);
    }
    zv::Engine& engine() { return *engine_; }

    std::filesystem::path PathOf(const std::string& name) const { return dir_ / name; }
    bool FileExists(const std::string& name) const { return zv::FileSystem::Exists(PathOf(name)); }
    std::string ReadFile(const std::string& name) const { return zv::FileSystem::ReadAllText(PathOf(name)); }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        zv::FileSystem::WriteAllTextAtomic(PathOf(name), bytes);
    }
    void RemoveFile(const std::string& name) const { std::filesystem::remove_all(PathOf(name)); }
    // The file the custom picture store keeps slot `slot`'s picture in.
    std::filesystem::path CustomPictureFile(int slot) const {
        return dir_.path().string() + "_CustomCaseData\\" + std::to_string(slot);
    }
    // The copies of `name` kept aside as damaged, by file name.
    std::vector<std::string> DamagedCopies(const std::string& name) const {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            if (entry.path().filename().string().starts_with(name + ".damaged-"))
                copies.push_back(entry.path().filename().string());
        return copies;
    }

    // A DataService on its own object; it starts (and begins loading) on the next frame.
    DataService* AddDataService(int brawlersCount = 20) {
        auto* service = zv::GameObject::Create("DataService")->AddComponent<DataService>();
        service->_brawlersCount = brawlersCount;
        return service;
    }
    DataService* LoadedDataService(int brawlersCount = 20) {
        DataService* service = AddDataService(brawlersCount);
        EXPECT_TRUE(engine().RunUntil([service] { return service->IsLoaded(); }, 600));
        return service;
    }
    GameCore* AddGameCore() { return zv::GameObject::Create("GameCore")->AddComponent<GameCore>(); }
    // The services of a run as the game starts them, with the profile and the system record loaded.
    void StartGameServices() {
        engine().System<zv::AudioSystem>();
        engine().System<zv::UISystem>();
        game::EnsureServices();
        EXPECT_TRUE(engine().RunUntil(
            [] { return DataService::Instance()->IsLoaded() && GameCore::Instance()->SaveData.has_value(); },
            600));
    }
    // Today's daily reward counts as collected, so the calendar does not open over the main menu
    // (tests of the menu's other screens); needs the system record.
    static void DailyRewardCollectedToday() {
        GameCore* core = GameCore::Instance();
        ASSERT_TRUE(core != nullptr && core->SaveData.has_value());
        core->SaveData->LastCollectionDate = zv::Clock::Now();
    }

    // Waits (in real time, without running frames) until every pending worker job and
    // continuation has finished, so no timed save can happen meanwhile.
    void Settle() { EXPECT_TRUE(engine().Tasks().Drain(5.0)); }
    // A pause (which saves) and the return from it, then the writes finished.
    void PauseAndSettle() {
        engine().SetPaused(true);
        engine().SetPaused(false);
        Settle();
    }

    // A scene object by name or parent/child path, hidden ones included, and a finger on one
    // (what a test reads of the scenes is in tests/support/SceneQueries.h).
    static zv::GameObject* Find(const std::string& path) { return zv::ObjectFinder::Find(path, true); }
    ::testing::AssertionResult Tap(const std::string& path) { return zv::test::Tap(engine(), path); }

private:
    zv::test::TempDir dir_;
    zv::EngineConfig config_;
    std::unique_ptr<zv::Engine> engine_;
};

// A test case in a world of its own.
class WorldTest : public ::testing::Test, public TestWorld {};

}  // namespace game::test
