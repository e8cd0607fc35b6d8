#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/SaveData.h"
#include "game/core/SaveUserData.h"
#include "game/menu/AllScript.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/scenes/MainMenuBuilder.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneQueries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace rewards_test {

using game::test::Sent;
using game::test::Shown;
using game::test::TextOf;

using Assets::Scripts::Services::AnalyticsService;
using Assets::Scripts::Services::DataService;

inline constexpr const char* kProfileFile = "game_user_data.json";
inline constexpr const char* kSystemFile = "game_system_data.json";

// A local time in the tests' zone (TZ=Europe/Moscow unless a test says otherwise).
inline zv::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return zv::DateTime(year, month, day, hour, minute, second, 0, zv::DateTimeKind::Local);
}

// `time` within a second of `expected`: the clock runs on while frames pass.
inline ::testing::AssertionResult Near(const std::optional<zv::DateTime>& time, zv::DateTime expected) {
    if (!time) return ::testing::AssertionFailure() << "no time, expected " << expected.ToRoundTripString();
    if (std::abs((*time - expected).TotalSeconds()) < 1.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << time->ToRoundTripString() << ", expected " << expected.ToRoundTripString();
}

// The game of a registered player with the device clock at a time of the test's choosing: the
// services of a run, the main menu built as the game builds it, and the files it leaves. Restarting
// starts the next run on the same folder, as the player coming back.
class RewardWorld : public game::test::TestWorld {
public:
    explicit RewardWorld(zv::DateTime now) : TestWorld(zv::EngineConfig{.now = now}) { Services(); }

    // The next run of the game, at `now`, which finds `record` on the disk when one is given.
    void RestartAt(zv::DateTime now, const std::optional<SaveData>& record = std::nullopt) {
        Settle();
        StartEngine();  // the last run's writes are finished once it has ended
        engine().GetClock().SetFixed(now);
        if (record) WriteFile(kSystemFile, record->ToJson());
        Services();
    }

    // Builds the main menu and runs until the calendar has decided what to show.
    AllScript& Open() {
        hub = game::BuildMainMenu();
        manager = hub->_dailyRewardManager.Get();
        EXPECT_TRUE(engine().RunUntil([this] { return manager->_currentDateTime.has_value(); }, 600));
        engine().RunFrames(2);
        return *hub;
    }

    // The days (1 to 30) whose button can be pressed.
    static std::vector<int> PressableDays() {
        std::vector<int> days;
        for (int day = 1; day <= 30; ++day) {
            const zv::GameObject* o = Find("Day" + std::to_string(day) + "/ClickButton");
            if (o != nullptr && o->activeInHierarchy() && o->GetComponent<zv::Button>()->interactable())
                days.push_back(day);
        }
        return days;
    }
    SaveData& Record() const { return *core->SaveData; }
    // The files as the game wrote them, once its writes have finished.
    SaveData RecordOnDisk() {
        Settle();
        return SaveData::FromJson(ReadFile(kSystemFile)).value();
    }
    Assets::Scripts::Services::SaveUserData ProfileOnDisk() {
        Settle();
        return Assets::Scripts::Services::SaveUserData::FromJson(ReadFile(kProfileFile)).value();
    }

    GameCore* core = nullptr;
    DataService* data = nullptr;
    AllScript* hub = nullptr;
    DailyRewardManager* manager = nullptr;

private:
    void Services() {
        StartGameServices();
        core = GameCore::Instance();
        data = DataService::Instance();
        if (!data->Nickname().empty()) return;
        data->SetNickname("Вимо");
        data->SetAuthorization(2);
        data->SetAge(1);
        zv::Prefs::SetInt("New_case_space", 1);  // the new case seen: no popup after a collection
        data->SetBrawlersArray(9, true);
        data->SetCurrentBrawler(9);
        data->SaveNow();
    }
};

}  // namespace rewards_test
