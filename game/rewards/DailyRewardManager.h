#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardNotification.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AllScript;

namespace Assets::Scripts::DailyRewards {
class DailyRewardButton;
}

// The daily-reward calendar of the main menu: once the hub hands itself over, it finds out today's
// date (network time first), and when today's reward is due it shows the panel of thirty days,
// where only today's can be pressed. Collecting pays it through the hub, advances the calendar,
// saves it in the system record and schedules tomorrow's reminder. Missing two days or more starts
// the calendar again at day 1, and so does finishing day 30. Days are calendar dates in the
// player's zone. Fields are scene data unless they say otherwise.
class DailyRewardManager : public zv::Component {
public:
    // The canvas the panel is drawn on: raised over the menu while the panel is shown.
    zv::Ref<zv::Canvas> backGroundCanvas;
    zv::Ref<zv::GameObject> dailyRewardPanel;
    // Parent of the thirty day buttons, in day order.
    zv::Ref<zv::GameObject> dailyRewardButtonParent;
    // Filled each time the panel is built.
    std::vector<std::string> DailyRewardArray;
    std::vector<zv::Ref<Assets::Scripts::DailyRewards::DailyRewardButton>> rewardButtons;
    // Today in local time, as the clock choice decided.
    std::optional<zv::DateTime> _currentDateTime;
    zv::Ref<AllScript> _allScript;
    // The canvas's drawing order before the panel was shown (kept, not restored).
    std::int32_t _currentOrderBackGround = 0;
    // Take the device clock instead of network time.
    bool useLocalTime = false;
    std::unique_ptr<Scripts::UIScripts::DailyRewards::DailyRewardNotification> _androidNotification;

    // The panel's lines: where the streak stands, and when the next reward comes. The way out,
    // shown only when the player opened the calendar to look at it.
    zv::Ref<zv::Text> _streakText, _nextRewardText;
    zv::Ref<zv::GameObject> _closeButton;

    void Awake() override;
    // Esc closes the calendar the player opened to look at; a due reward's panel stays.
    void Update() override;

    // Keeps the hub and starts the check (once the system record has loaded).
    void Construct(AllScript* allScript);
    // The clock choice, then the start decision; run for the manager (StartTask), so that an answer
    // that comes after the menu has gone is dropped.
    zv::Task<> InitializeDailyRewardsAsync();
    // The clock choice: sets _currentDateTime.
    zv::Task<> GetCurrentTime();
    // No collection yet, or the last one lies before today's date.
    bool ShouldShowDailyRewardUI(zv::DateTime networkTime) const;
    // Counts the days since the last collection; restarts the calendar or builds the panel.
    void CheckDailyReward();
    void ResetDailyReward();
    // Fills the calendar and its buttons, marks the reward pending, saves, shows the panel.
    void GenerateButtonsUI();
    bool DetermineRewardAvailability(std::int32_t dayIndex) const;
    bool DetermineRewardCollectionStatus(std::int32_t dayIndex) const;
    // Today's button: pays today's reward and advances the calendar; ignored unless a reward is
    // pending.
    void CollectDailyReward();
    void OnRewardCollected();
    void SaveSaveData();
    void ShowDailyRewards();
    // Hides the panel and schedules tomorrow's reminder.
    void HideDailyRewards();

    // The main menu's calendar button: the thirty days to look at, today's done, tomorrow's
    // marked; while a reward is due, its panel.
    void OpenDailyRewards();
    // Closes the calendar opened to look at (never a due reward's panel).
    void CloseDailyRewards();

    static constexpr int kNetworkTimeoutMilliseconds = 5000;
    // The reminder, at noon local time the next day.
    static constexpr const char* kReminderTitle = "Zorb Vimo";
    static constexpr const char* kReminderText = "Братишь, можешь забрать свою ежедневную подачку";
    static constexpr std::int32_t kReminderHour = 12;
    // Drawing orders of the panel's canvas, shown and hidden.
    static constexpr std::int32_t kShownOrder = 10;
    static constexpr std::int32_t kHiddenOrder = -2;
    // Days since the last collection from which the calendar starts again.
    static constexpr int kDaysToReset = 3;
    // Real seconds the check waits for the system record to load.
    static constexpr float kRecordWaitSeconds = 5.0f;

private:
    zv::Routine CheckWhenRecordLoaded();
    // The buttons under the parent, each shown with the day of the calendar it stands for.
    void BuildButtons(bool viewOnly);
    void ShowLines();
    void ShowCountdown();

    bool _checking = false;  // a check is waiting for the record, the menu or the time
    bool _viewing = false;   // the panel was opened to look at
};
