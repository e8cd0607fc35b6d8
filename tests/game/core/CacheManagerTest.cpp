/*
 * Drives the cache manager through whole game starts and inspects what is left on disk, in the log
 * and in the saved preferences. Each call to Run builds a new engine on the same temporary folder,
 * so only files and preferences carry over from one start to the next, as they would between real
 * launches. The tests cover a changed marker, an equal one, files that cannot be deleted and a
 * missing folder; in each of them the next scene must still open.
 */
#include "game/core/CacheManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Caching.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using zv::LogLevel;
using zv::test::Present;
using zv::test::Touch;

// Runs of the game on one data folder: each run is a fresh engine whose first scene holds the
// cache manager and hands over to "Next".
class CacheManagerTest : public ::testing::Test {
protected:
    fs::path TempCache() const { return dir_ / "cache"; }
    fs::path ContentCache() const { return dir_ / zv::Caching::kFolderName; }

    // One frame of a new run with this build marker; true when "Next" was opened.
    bool Run(const std::string& marker = "20240306_01") {
        // The old engine is destroyed first. Assigning make_unique directly would construct the
        // new one while the old was still alive on the same folder.
        engine_.reset();
        engine_ = std::make_unique<zv::Engine>(zv::EngineConfig{.seed = 1, .dataDir = dir_.path()});
        engine_->Scenes().Register("Next", [](zv::Scene&) {});
        // The marker is captured by value because the engine keeps this builder after Run has
        // returned and its argument may be gone.
        engine_->Scenes().Register("Boot", [marker](zv::Scene&) {
            auto* cache = zv::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
            cache->sceneToLoad = "Next";
            cache->buildMarker = marker;
        });
        engine_->Scenes().LoadNow("Boot");
        // A single frame, so the manager must finish clearing, save the marker and switch scenes
        // within it for Run to return true.
        engine_->RunFrames(1);
        return zv::SceneManager::GetActiveScene().name() == "Next";
    }

    // Declared before the engine so that it is destroyed after it: the folder outlives the engine
    // using it.
    zv::test::TempDir dir_;
    std::unique_ptr<zv::Engine> engine_;
};

TEST_F(CacheManagerTest, ANewMarkerClearsTheCachesOnceAndAnEqualOneDeletesNothing) {
    Touch(TempCache() / "old.tmp");
    Touch(TempCache() / "thumbs" / "1.png");
    Touch(ContentCache() / "bundle.bin");
    {
        zv::LogCapture log;
        ASSERT_TRUE(Run());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "BuildMarker: 20240306_01"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "LastBuildMarker: "));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Temporary cache cleared!"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[CacheManager::ClearContentCache] Content cache cleared"));
        // The two caches end differently: the temporary folder stays but is empty, while the
        // content folder itself is gone.
        EXPECT_TRUE(fs::is_empty(TempCache()));
        EXPECT_FALSE(Present(ContentCache()));
        EXPECT_EQ(zv::Prefs::GetString(CacheManager::BuildMarkerKey), "20240306_01");
    }
    Touch(TempCache() / "new.tmp");
    Touch(ContentCache() / "bundle.bin");
    {
        zv::LogCapture log;
        ASSERT_TRUE(Run());
        EXPECT_TRUE(log.Contains("LastBuildMarker: 20240306_01"));
        // The bare word matches the success messages of both caches, so neither may have been
        // cleared.
        EXPECT_FALSE(log.Contains("cleared"));
        EXPECT_TRUE(Present(TempCache() / "new.tmp"));
        EXPECT_TRUE(Present(ContentCache() / "bundle.bin"));
    }
    ASSERT_TRUE(Run("20240401_02"));  // the next build
    EXPECT_FALSE(Present(TempCache() / "new.tmp"));
    EXPECT_EQ(zv::Prefs::GetString(CacheManager::BuildMarkerKey), "20240401_02");
}

TEST_F(CacheManagerTest, WhatCannotBeDeletedIsLeftAndTheSequenceGoesOn) {
    for (int i = 0; i < 8; ++i) Touch(TempCache() / ("file" + std::to_string(i)));
    zv::test::UndeletableFile keptTemp(TempCache() / "locked" / "kept.tmp");
    zv::test::UndeletableFile keptContent(ContentCache() / "locked" / "kept.bin");
    // Without both locks the manager would simply delete the files and the warnings expected below
    // would not appear, so the test is skipped.
    if (!keptTemp.locked() || !keptContent.locked()) GTEST_SKIP() << "no way to make a file undeletable here";
    zv::LogCapture log;
    ASSERT_TRUE(Run()) << "the scene opens all the same";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[CacheManager::ClearTemporaryCache] Could not delete"));
    // Of nine top-level entries the eight loose files go and only the locked folder remains.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Temporary cache partly cleared: 1 entries left"));
    EXPECT_FALSE(log.Contains("Temporary cache cleared!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[CacheManager::ClearContentCache] Content cache could not be cleared"));
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Present(TempCache() / ("file" + std::to_string(i))));
    EXPECT_TRUE(Present(TempCache() / "locked" / "kept.tmp"));
    // The marker is saved despite the leftovers, so another start of the same build does not try
    // them again; the next changed marker does.
    EXPECT_EQ(zv::Prefs::GetString(CacheManager::BuildMarkerKey), "20240306_01");
}

TEST_F(CacheManagerTest, AMissingTemporaryFolderIsOnlyAWarning) {
    // The temporary stream closes at the end of this statement, before the run. The path then
    // exists without being a directory, and that must count as not found.
    std::ofstream(TempCache()) << "a file where the folder should be";
    zv::LogCapture log;
    ASSERT_TRUE(Run());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Temporary cache directory not found!"));
    EXPECT_EQ(zv::Prefs::GetString(CacheManager::BuildMarkerKey), "20240306_01");
}

}  // namespace
