/*
 * Runs the daily reward from the start-up check to the payout. Construct starts a routine that
 * waits for the saved record and then for the menu, gets the time, and either reopens a pending
 * reward or counts the days since the last one. GenerateButtonsUI sets RewardPending;
 * CollectDailyReward pays only while it is set and then clears it, so the flag carries an
 * unclaimed reward over to the next start. CurrentDayIndex is zero-based and names the next day to
 * pay. _viewing tells a calendar opened just to look at from one with a reward due.
 */
#include "game/core/SceneRefs.h"
#include "game/rewards/DailyRewardManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkTime.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/core/RussianDate.h"
#include "game/menu/AllScript.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/DailyRewardCalendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using Assets::Scripts::DailyRewards::DailyRewardButton;
using Assets::Scripts::DailyRewards::kDailyRewardArray;
namespace Rewards = Assets::Scripts::DailyRewards;
namespace Events = Assets::Scripts::Services::AnalyticsEvents;

namespace {

constexpr std::int32_t kCalendarDays = static_cast<std::int32_t>(kDailyRewardArray.size());

// The system record, or nullptr (logged) when the game core or its record is missing.
SaveData* Record(const char* caller) {
    GameCore* core = game::Core(caller);
    if (core == nullptr) return nullptr;
    if (!core->SaveData) zv::Log::Error("[{}] The system record has not loaded", caller);
    // Points into the core's own record, so callers change it in place and then save.
    return core->SaveData ? &*core->SaveData : nullptr;
}

void SendEvent(const std::string& name) {
    if (auto* analytics = game::Analytics("DailyRewardManager")) analytics->SendEventAnalytics(name);
}

using game::SetText;

}  // namespace

void DailyRewardManager::Awake() {
    _androidNotification = std::make_unique<Scripts::UIScripts::DailyRewards::DailyRewardNotification>();
}

void DailyRewardManager::Update() {
    // False while a reward is due, so Escape is ignored then and the reward's text is not
    // overwritten by the countdown.
    if (!_viewing) return;
    if (zv::Input::GetKeyDown(zv::KeyCode::Escape)) {
        CloseDailyRewards();
        return;
    }
    ShowCountdown();
}

void DailyRewardManager::Construct(AllScript* allScript) {
    _allScript = allScript;
    // Stays set until the record wait fails or the time has arrived, so a second call in between
    // replaces the hub but starts no parallel check.
    if (_checking) {
        zv::Log::Warning("[DailyRewardManager::Construct] A check is under way already");
        return;
    }
    _checking = true;
    StartRoutine(CheckWhenRecordLoaded());
}

zv::Routine DailyRewardManager::CheckWhenRecordLoaded() {
    // The game core reads its file on a worker when it wakes; the check needs the record.
    const double giveUp = zv::Time::unscaledTime() + kRecordWaitSeconds;
    // Ends on a missing core, a loaded record or the time limit; the Record call below tells
    // success from failure.
    co_await zv::WaitUntil{[giveUp] {
        const GameCore* core = GameCore::Instance();
        return core == nullptr || core->SaveData.has_value() || zv::Time::unscaledTime() >= giveUp;
    }};
    if (Record("DailyRewardManager::Construct") == nullptr) {
        // Lets a later Construct start the check again.
        _checking = false;
        co_return;
    }
    // A new player meets his first free case before any calendar: the check waits for the menu.
    co_await zv::WaitUntil{[this] {
        const AllScript* hub = _allScript.Get();
        // A hub that is gone or has no menu also ends the wait, as there would be no menu to wait
        // for.
        return hub == nullptr || !hub->mainMenu || hub->mainMenu->activeInHierarchy();
    }};
    // An answer that comes after the menu has gone is dropped with the manager.
    zv::StartTask(this, InitializeDailyRewardsAsync());
}

zv::Task<> DailyRewardManager::InitializeDailyRewardsAsync() {
    co_await GetCurrentTime();
    _checking = false;
    // Looked up only after the await, so no pointer into the record is held while the time is
    // being fetched.
    const SaveData* record = Record("DailyRewardManager::InitializeDailyRewardsAsync");
    if (record == nullptr || !_currentDateTime) co_return;
    // A pending reward is shown without counting days: one left unclaimed for a week is still
    // there, and the streak is not reset.
    if (record->RewardPending == 1) {
        zv::Log::Info("Награда готова (Pending)");
        GenerateButtonsUI();
    } else if (ShouldShowDailyRewardUI(*_currentDateTime)) {
        zv::Log::Info("Прошло больше суток с последней награды или дата последней награды равна Null");
        CheckDailyReward();
    }
}

// Tries three sources in order: the device clock if useLocalTime is set, a non-empty CustomDate,
// then network time. A custom date that does not parse and a network request without an answer
// both fall back to the device clock, so _currentDateTime holds a value once this completes.
zv::Task<> DailyRewardManager::GetCurrentTime() {
    if (useLocalTime) {
        zv::Log::Info("Using local date");
        _currentDateTime = zv::Clock::Now();
        co_return;
    }
    if (const GameCore* core = GameCore::Instance(); core != nullptr && !core->CustomDate.empty()) {
        zv::Log::Warning("Using custom date");
        const std::optional<zv::DateTime> custom = zv::DateTime::ParseRoundTrip(core->CustomDate);
        if (!custom)
            zv::Log::Error(
                "[DailyRewardManager::GetCurrentTime] CustomDate '{}' is not a date and time: the "
                "device clock is used",
                core->CustomDate);
        _currentDateTime = custom ? Rewards::AsLocal(*custom) : zv::Clock::Now();
        co_return;
    }
    zv::Log::Warning("Using real time");
    const std::optional<zv::DateTime> network =
        co_await zv::NetworkTime::Get().GetNetworkTimeAsync(kNetworkTimeoutMilliseconds);
    if (!network) zv::Log::Warning("Не удалось получить время с сервера NTP, используется локальное время.");
    _currentDateTime = network ? Rewards::AsLocal(*network) : zv::Clock::Now();
}

bool DailyRewardManager::ShouldShowDailyRewardUI(zv::DateTime networkTime) const {
    const GameCore* core = GameCore::Instance();
    if (core == nullptr || !core->SaveData) return false;
    const std::optional<zv::DateTime>& last = core->SaveData->LastCollectionDate;
    // Compares with today's midnight, not with a span of 24 hours: a reward taken yesterday at
    // 23:59 is due again at 00:01, while one taken today at 00:00 is not.
    return !last || Rewards::AsLocal(*last) < Rewards::AsLocal(networkTime).Date();
}

void DailyRewardManager::CheckDailyReward() {
    SaveData* record = Record("DailyRewardManager::CheckDailyReward");
    if (record == nullptr || !_currentDateTime) return;
    zv::Log::Info("Начало метода CheckDailyReward");
    if (record->LastCollectionDate) {
        zv::Log::Info("Последняя сохраненная дата получения награды получена");
    } else {
        zv::Log::Info("Последняя дата неизвестна, назначается вчерашняя дата");
        // Yesterday makes the difference below 1, enough to show the calendar and too little to
        // reset it. GenerateButtonsUI saves the change.
        record->LastCollectionDate = _currentDateTime->AddDays(-1);
        zv::Log::Info("Назначение успешно");
    }
    const int days = Rewards::CalendarDaysBetween(*record->LastCollectionDate, *_currentDateTime);
    zv::Log::Info("С последней награды прошло {} дней", days);
    // With the last reward on the 1st, the 2nd and 3rd give 1 and 2 and keep the streak; the 4th
    // gives 3 and starts over. The reset moves the last date to today, but days was computed
    // before it, so the calendar is still built below.
    if (days >= kDaysToReset) ResetDailyReward();
    if (days >= 1) {
        GenerateButtonsUI();
    } else {
        zv::Log::Info("Награда уже была собрана или ещё не доступна.");
    }
}

void DailyRewardManager::ResetDailyReward() {
    SaveData* record = Record("DailyRewardManager::ResetDailyReward");
    if (record == nullptr) return;
    zv::Log::Info("Прогресс наград сброшен, начинаем сначала.");
    record->CurrentDayIndex = 0;
    record->LastCollectionDate = _currentDateTime.value_or(zv::Clock::Now());
    SaveSaveData();
}

void DailyRewardManager::GenerateButtonsUI() {
    SaveData* record = Record("DailyRewardManager::GenerateButtonsUI");
    if (record == nullptr) return;
    // A day the calendar does not have would leave a panel with nothing to press.
    if (record->CurrentDayIndex < 0 || record->CurrentDayIndex >= kCalendarDays) {
        zv::Log::Warning(
            "[DailyRewardManager::GenerateButtonsUI] CurrentDayIndex {} is outside the calendar "
            "(0 to {}): it starts again at day 1",
            record->CurrentDayIndex, kCalendarDays - 1);
        // Writes index 0 into the same record that the pointer here refers to, so the steps below
        // see a valid day.
        ResetDailyReward();
    }
    // Must be cleared before ShowDailyRewards, which reads it to choose the close button and the
    // text lines.
    _viewing = false;
    BuildButtons(false);
    // Saved before the panel appears, so leaving the game without collecting keeps the reward for
    // the next start.
    record->RewardPending = 1;
    SaveSaveData();
    ShowDailyRewards();
}

// With CurrentDayIndex 4, index 4 (day 5) is the available one, and the method below counts
// indices 0 to 3 as collected.
bool DailyRewardManager::DetermineRewardAvailability(std::int32_t dayIndex) const {
    const GameCore* core = GameCore::Instance();
    return core != nullptr && core->SaveData && dayIndex == core->SaveData->CurrentDayIndex;
}

bool DailyRewardManager::DetermineRewardCollectionStatus(std::int32_t dayIndex) const {
    const GameCore* core = GameCore::Instance();
    return core != nullptr && core->SaveData && dayIndex < core->SaveData->CurrentDayIndex;
}

void DailyRewardManager::BuildButtons(bool viewOnly) {
    const SaveData* record = Record("DailyRewardManager::BuildButtons");
    if (record == nullptr) return;
    DailyRewardArray.assign(kDailyRewardArray.begin(), kDailyRewardArray.end());
    rewardButtons.clear();
    if (dailyRewardButtonParent)
        for (DailyRewardButton* button :
             dailyRewardButtonParent->GetComponentsInChildren<DailyRewardButton>(true))
            rewardButtons.emplace_back(button);
    if (rewardButtons.size() != DailyRewardArray.size())
        zv::Log::Warning(
            "[DailyRewardManager::BuildButtons] {} day buttons for {} days: only the first {} show",
            rewardButtons.size(), DailyRewardArray.size(),
            std::min(rewardButtons.size(), DailyRewardArray.size()));
    // The loop indexes both lists, so it stops at the shorter one.
    const size_t days = std::min(rewardButtons.size(), DailyRewardArray.size());
    for (size_t i = 0; i < days; ++i) {
        const auto day = static_cast<std::int32_t>(i);
        const Rewards::RewardEntry entry = Rewards::SplitReward(DailyRewardArray[i]);
        // With viewOnly no day is available, so none glows or can be pressed, while collected days
        // keep their tick.
        if (DailyRewardButton* button = rewardButtons[i].Get())
            button->Construct(this, day, entry.type, !viewOnly && DetermineRewardAvailability(day),
                              DetermineRewardCollectionStatus(day), entry.amount);
    }
    // The reward of tomorrow: the day after today's, or the next one once today's is collected.
    const size_t tomorrow = static_cast<size_t>(record->CurrentDayIndex) + (viewOnly ? 0 : 1);
    // Comes after the loop because Construct clears the ribbon. With index 4, day 6 is marked
    // while day 5 is due, and day 5 itself when only viewing. On day 30 nothing is left to mark.
    if (tomorrow < days && rewardButtons[tomorrow]) rewardButtons[tomorrow]->MarkTomorrow(true);
}

void DailyRewardManager::CollectDailyReward() {
    SaveData* record = Record("DailyRewardManager::CollectDailyReward");
    if (record == nullptr) return;
    // The flag is cleared further down, so a second press pays nothing.
    if (record->RewardPending != 1) {
        zv::Log::Warning("[DailyRewardManager::CollectDailyReward] No reward is waiting: nothing is paid");
        return;
    }
    AllScript* hub = _allScript.Get();
    // Checked before anything changes, so the reward stays pending and can still be collected
    // later.
    if (hub == nullptr) {
        zv::Log::Error("[DailyRewardManager::CollectDailyReward] No hub to pay through: the reward waits");
        return;
    }
    if (record->CurrentDayIndex < 0 || record->CurrentDayIndex >= kCalendarDays) {
        zv::Log::Warning(
            "[DailyRewardManager::CollectDailyReward] CurrentDayIndex {} is outside the calendar: "
            "day 1 is paid",
            record->CurrentDayIndex);
        ResetDailyReward();
    }
    // Hides the panel and schedules the reminder without touching the record, so the index below
    // is still the day being paid.
    OnRewardCollected();
    // The range check above keeps this index valid. Index 1, for example, reads "gems_5" and adds
    // 5 gems.
    const Rewards::RewardEntry entry =
        Rewards::SplitReward(kDailyRewardArray[static_cast<size_t>(record->CurrentDayIndex)]);
    if (entry.type == Rewards::kGems) {
        hub->AddGems(entry.Amount());
    } else if (entry.type == Rewards::kCoins) {
        hub->AddCoins(entry.Amount());
    } else if (entry.type == Rewards::kTickets) {
        hub->AddSkipAdsTickets(entry.Amount());
    } else {
        zv::Log::Warning("Нет такого значения " + entry.type);
    }
    // Takes the date the check found, not the moment of the press; the device clock serves only if
    // no check has set one.
    record->LastCollectionDate = _currentDateTime.value_or(zv::Clock::Now());
    zv::Log::Info("Обновляем дату получения последней награды -- {}",
                  game::RussianDateText(*record->LastCollectionDate));
    record->RewardPending = 0;
    record->CurrentDayIndex += 1;
    // Sent after the increment, so the event gets the day counted from 1: paying index 4 sends 5.
    SendEvent(Events::DailyAwardDay(record->CurrentDayIndex));
    if (record->FirstTimeDailyReward == 0) {
        record->FirstTimeDailyReward = 1;
        SendEvent(Events::kFirstDailyAward);
    }
    // Follows the event, which still needs the 30. The reset stores index 0 with today's date, so
    // day 1 comes due tomorrow and not at once.
    if (record->CurrentDayIndex >= kCalendarDays) ResetDailyReward();
    SaveSaveData();
    if (GameCore* core = game::Core("DailyRewardManager::CollectDailyReward"))
        core->OnServicesInitializationHandler.Raise();
}

void DailyRewardManager::OnRewardCollected() {
    HideDailyRewards();
}

void DailyRewardManager::SaveSaveData() {
    if (GameCore* core = game::Core("DailyRewardManager::SaveSaveData")) core->SaveGameData();
}

void DailyRewardManager::ShowDailyRewards() {
    if (dailyRewardPanel) dailyRewardPanel->SetActive(true);
    if (_closeButton) _closeButton->SetActive(_viewing);
    ShowLines();
    if (!backGroundCanvas) return;
    _currentOrderBackGround = backGroundCanvas->SortingOrder();
    backGroundCanvas->SetSortingOrder(kShownOrder);
}

void DailyRewardManager::HideDailyRewards() {
    if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
    if (backGroundCanvas) backGroundCanvas->SetSortingOrder(kHiddenOrder);
    if (_androidNotification)
        _androidNotification->SendNotification(kReminderTitle, kReminderText, kReminderHour);
}

void DailyRewardManager::OpenDailyRewards() {
    const SaveData* record = Record("DailyRewardManager::OpenDailyRewards");
    if (record == nullptr) return;
    // While a reward is pending, opening the calendar shows the due panel instead: its day can be
    // pressed and there is no close button.
    _viewing = record->RewardPending != 1;
    BuildButtons(_viewing);
    ShowDailyRewards();
}

void DailyRewardManager::CloseDailyRewards() {
    if (!_viewing) {
        zv::Log::Warning("[DailyRewardManager::CloseDailyRewards] Today's reward waits: the calendar stays");
        return;
    }
    _viewing = false;
    // Hides the panel directly instead of through HideDailyRewards, so just looking does not
    // replace the scheduled reminder.
    if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
    if (backGroundCanvas) backGroundCanvas->SetSortingOrder(kHiddenOrder);
}

void DailyRewardManager::ShowLines() {
    const GameCore* core = GameCore::Instance();
    if (core == nullptr || !core->SaveData) return;
    // Clamped so that an index outside the calendar cannot show a negative count or more than 30.
    const std::int32_t collected = std::clamp(core->SaveData->CurrentDayIndex, 0, kCalendarDays);
    if (_viewing) {
        SetText(_streakText, fmt::format("Собрано наград: {} из {}", collected, kCalendarDays));
        ShowCountdown();
    } else {
        SetText(_streakText, fmt::format("Награда дня {} ждёт тебя!", collected + 1));
        SetText(_nextRewardText, "Пропустишь два дня — календарь начнётся сначала");
    }
}

void DailyRewardManager::ShowCountdown() {
    // The next reward comes at the next local midnight; whole minutes, rounded up.
    const zv::DateTime now = zv::Clock::Now();
    // Reads the device clock, whichever source the check used. At 21:40 there are 140 minutes
    // left, shown as 2 hours 20 minutes; at 23:59:30 the half minute rounds up to 1.
    const double minutes = std::ceil((now.Date().AddDays(1) - now).TotalMinutes());
    const int left = std::max(1, static_cast<int>(minutes));
    SetText(_nextRewardText, fmt::format("Новая награда через {} ч {} мин", left / 60, left % 60));
}
