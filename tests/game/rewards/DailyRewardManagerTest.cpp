#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/NetworkTime.h"
#include "engine/platform/NtpClient.h"
#include "game/rewards/DailyRewardButton.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/NtpReplies.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rewards_test {
namespace {

constexpr const char* kGiven = "Обновляем дату получения последней награды";

class CalendarTest : public ::testing::Test, public RewardWorld {
protected:
    CalendarTest() : RewardWorld(Local(2025, 3, 10, 15, 40)) {}

    // A record of a player who collected `days` days of the calendar, the last at `last`.
    static SaveData Collected(int days, std::optional<zv::DateTime> last, int pending = 0) {
        SaveData record;
        record.CurrentDayIndex = days;
        record.LastCollectionDate = last;
        record.RewardPending = pending;
        record.FirstTimeDailyReward = days > 0 ? 1 : 0;
        return record;
    }
    bool PanelShown() const { return manager->dailyRewardPanel->activeSelf(); }
};

// A first start: yesterday is assumed, day 1 is due. Collecting pays it through the hub and saves
// the payment and the calendar at once, sends the day's events, hides the panel and schedules
// tomorrow's reminder at noon, at the minute of the collection.
TEST_F(CalendarTest, TheFirstCollectionPaysSavesAtOnceAndSchedulesTheReminder) {
    int servicesRaised = 0;
    core->OnServicesInitializationHandler.Add([&servicesRaised] { ++servicesRaised; });
    Open();
    const int raisedBefore = servicesRaised;
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(manager->backGroundCanvas->SortingOrder(), DailyRewardManager::kShownOrder);
    EXPECT_EQ(PressableDays(), std::vector<int>{1});
    EXPECT_EQ(TextOf("Day1/ClickButton/DayText"), "День 1");
    EXPECT_EQ(TextOf("Day1/ClickButton/QuantityText"), "1");
    EXPECT_TRUE(Shown("Day1/ClickButton/TicketsImage"));
    EXPECT_FALSE(Shown("Day1/ClickButton/GemsImage"));
    EXPECT_TRUE(Shown("Day2/_tomorrowBadge"));
    EXPECT_FALSE(Shown("CloseDailyRewards"));    // today's reward is the only way out
    EXPECT_EQ(RecordOnDisk().RewardPending, 1);  // the panel comes back if the game stops now

    ASSERT_TRUE(Tap("Day1/ClickButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(manager->backGroundCanvas->SortingOrder(), DailyRewardManager::kHiddenOrder);
    EXPECT_EQ(ProfileOnDisk().NoAdsTickets, 1);
    const SaveData onDisk = RecordOnDisk();
    EXPECT_EQ(onDisk.CurrentDayIndex, 1);
    EXPECT_EQ(onDisk.RewardPending, 0);
    EXPECT_EQ(onDisk.FirstTimeDailyReward, 1);
    EXPECT_TRUE(Near(onDisk.LastCollectionDate, Local(2025, 3, 10, 15, 40)));
    EXPECT_EQ(Sent("dailyaward_day1"), 1);
    EXPECT_EQ(Sent("first_dailyaward"), 1);
    EXPECT_EQ(servicesRaised, raisedBefore + 1);  // the menu's other popups may come now

    const auto& scheduled = zv::LocalNotifications::Get().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const zv::Notification& reminder = scheduled[0].notification;
    EXPECT_EQ(reminder.title, "Zorb Vimo");
    EXPECT_EQ(reminder.text, "Братишь, можешь забрать свою ежедневную подачку");
    EXPECT_EQ(reminder.smallIcon, "icon_0");
    EXPECT_EQ(reminder.largeIcon, "icon_1");
    EXPECT_EQ(reminder.channelId, "reward_channel");
    EXPECT_EQ(reminder.repeatInterval, zv::TimeSpan::FromDays(1));
    EXPECT_EQ(scheduled[0].nextFireUtc, Local(2025, 3, 11, 12, 40).ToUniversalTime());
    const auto& channels = zv::LocalNotifications::Get().State().channels;
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0],
              (zv::NotificationChannel{"reward_channel", "Reward Channel", "Daily reward push notification",
                                       zv::NotificationImportance::Default}));
}

// The streak as dates in the player's zone: the next day (even two minutes later) continues it, one
// missed day too; two missed days start it again at day 1, with the last collection set to now
// before the panel is built; the same day shows nothing.
TEST_F(CalendarTest, TheNextStartContinuesOrRestartsTheStreakByCalendarDates) {
    struct Case {
        const char* what;
        zv::DateTime last, now;
        std::vector<int> pressable;
        int dayIndex;
    } const cases[] = {
        {"23:59 then 00:01", Local(2025, 3, 10, 23, 59), Local(2025, 3, 11, 0, 1), {5}, 4},
        {"one day missed", Local(2025, 3, 10, 12, 0), Local(2025, 3, 12, 12, 0), {5}, 4},
        {"two days missed", Local(2025, 3, 10, 23, 0), Local(2025, 3, 13, 1, 0), {1}, 0},
        {"earlier today", Local(2025, 3, 10, 8, 0), Local(2025, 3, 10, 21, 0), {}, 4},
    };
    for (const Case& c : cases) {
        RestartAt(c.now, Collected(4, c.last));
        Open();
        EXPECT_EQ(PressableDays(), c.pressable) << c.what;
        EXPECT_EQ(Record().CurrentDayIndex, c.dayIndex) << c.what;
        EXPECT_TRUE(Near(Record().LastCollectionDate, c.dayIndex == 0 ? c.now : c.last)) << c.what;
        EXPECT_EQ(Record().RewardPending, c.pressable.empty() ? 0 : 1) << c.what;
    }
}

// A panel built but not collected comes back at every start, days later too, with the same day.
TEST_F(CalendarTest, APendingRewardComesBackWithItsDayWhateverTheDate) {
    RestartAt(Local(2025, 3, 10, 15, 40), Collected(6, Local(2025, 2, 20, 10, 0), 1));
    Open();
    EXPECT_EQ(PressableDays(), std::vector<int>{7});
    EXPECT_TRUE(Shown("Day6/ClickButton/Checkmark"));
    EXPECT_FALSE(Shown("Day7/ClickButton/Checkmark"));
    EXPECT_EQ(Record().CurrentDayIndex, 6);
}

// Day 30 pays its five tickets, sends dailyaward_day30 and starts the calendar again; the next day
// day 1 is due.
TEST_F(CalendarTest, DayThirtyStartsTheCalendarAgain) {
    RestartAt(Local(2025, 3, 10, 15, 40), Collected(29, Local(2025, 3, 9, 20, 0)));
    Open();
    ASSERT_EQ(PressableDays(), std::vector<int>{30});
    ASSERT_TRUE(Tap("Day30/ClickButton"));
    EXPECT_EQ(Sent("dailyaward_day30"), 1);
    EXPECT_EQ(Sent("first_dailyaward"), 0);  // sent once, at the very first collection
    EXPECT_EQ(ProfileOnDisk().NoAdsTickets, 5);
    EXPECT_EQ(RecordOnDisk().CurrentDayIndex, 0);
    RestartAt(Local(2025, 3, 11, 9, 0));
    Open();
    EXPECT_EQ(PressableDays(), std::vector<int>{1});
}

// Nothing is paid without a pending reward: before any panel, after a collection, or twice for one.
TEST_F(CalendarTest, CollectingIsRefusedUnlessARewardIsPending) {
    const zv::LogCapture log;
    hub = game::BuildMainMenu();
    hub->_dailyRewardManager->CollectDailyReward();  // no panel yet
    Open();
    manager->CollectDailyReward();  // pending: pays day 1
    manager->CollectDailyReward();
    EXPECT_EQ(data->NoAdsTickets(), 1);
    EXPECT_EQ(Record().CurrentDayIndex, 1);
    EXPECT_EQ(Sent("dailyaward_day1"), 1);
    EXPECT_EQ(log.Count("No reward is waiting: nothing is paid"), 2);
}

// A stored day index the calendar does not have starts it again at day 1 with a log line, from
// the file and in the running record alike, instead of a panel with nothing to press.
TEST_F(CalendarTest, ADayIndexOutsideTheCalendarStartsItAgain) {
    const zv::LogCapture log;
    RestartAt(Local(2025, 3, 10, 15, 40), Collected(42, Local(2025, 3, 1, 10, 0), 1));
    Open();
    EXPECT_EQ(PressableDays(), std::vector<int>{1});
    EXPECT_TRUE(log.Contains("[SaveSystem::LoadGameDataAsync] CurrentDayIndex 42 is outside the calendar"));

    Record().CurrentDayIndex = -3;
    manager->GenerateButtonsUI();
    EXPECT_EQ(PressableDays(), std::vector<int>{1});
    EXPECT_EQ(Record().CurrentDayIndex, 0);
    EXPECT_EQ(log.Count("CurrentDayIndex -3 is outside the calendar (0 to 29): it starts again at day 1"), 1);
}

// Network time goes before the device clock: a server of the test's own that says it is the next
// day shows the next day's reward, although the device clock says it was collected today.
TEST_F(CalendarTest, NetworkTimeDecidesTheDay) {
    const zv::DateTime serverUtc(2025, 3, 11, 7, 0, 0, 0, zv::DateTimeKind::Utc);  // 10:00 in Moscow
    const zv::NtpTimestamp time{static_cast<std::uint32_t>(serverUtc.ToUnixSeconds() + 2'208'988'800.0), 0};
    zv::test::LocalUdpResponder server([time](const zv::test::LocalUdpResponder::Bytes& request) {
        return zv::test::GoodNtpReply(request, time);
    });
    RestartAt(Local(2025, 3, 10, 15, 40), Collected(2, Local(2025, 3, 10, 9, 0)));
    zv::NetworkTime::Get().Install(
        std::make_shared<zv::NtpClient>(std::vector<zv::NtpServer>{{"127.0.0.1", server.Port()}}));
    const zv::LogCapture log;
    Open();
    EXPECT_EQ(log.Count("Using real time"), 1);
    EXPECT_EQ(manager->_currentDateTime, serverUtc.ToLocalTime());
    EXPECT_EQ(PressableDays(), std::vector<int>{3});
    ASSERT_TRUE(Tap("Day3/ClickButton"));
    EXPECT_TRUE(Near(RecordOnDisk().LastCollectionDate, Local(2025, 3, 11, 10, 0)));
}

// A reply that fails its checks is no time at all: a server that claims five days have passed
// resets the streak only when its reply is sound; a spoofed, short or client-mode one leaves the
// device clock, which says it is the next day, in charge.
TEST_F(CalendarTest, OnlyASoundReplyCanResetTheStreak) {
    using Bytes = zv::test::LocalUdpResponder::Bytes;
    struct Case {
        const char* reply;
        std::function<void(Bytes&)> damage;
        int dueDay;
    } const cases[] = {
        {"sound", [](Bytes&) {}, 1},
        {"spoofed originate", [](Bytes& r) { r[31] ^= 1; }, 4},
        {"short", [](Bytes& r) { r.resize(47); }, 4},
        {"client mode", [](Bytes& r) { r[0] = 0x23; }, 4},
    };
    const zv::DateTime claimed(2025, 3, 15, 9, 0, 0, 0, zv::DateTimeKind::Utc);
    const zv::NtpTimestamp time{static_cast<std::uint32_t>(claimed.ToUnixSeconds() + 2'208'988'800.0), 0};
    for (const Case& c : cases) {
        zv::test::LocalUdpResponder server([&c, time](const Bytes& request) {
            Bytes reply = zv::test::GoodNtpReply(request, time);
            c.damage(reply);
            return reply;
        });
        RestartAt(Local(2025, 3, 10, 15, 40), Collected(3, Local(2025, 3, 9, 20, 0)));
        zv::NetworkTime::Get().Install(
            std::make_shared<zv::NtpClient>(std::vector<zv::NtpServer>{{"127.0.0.1", server.Port()}}));
        Open();
        EXPECT_EQ(PressableDays(), std::vector<int>{c.dueDay}) << c.reply;
    }
}

// The clock choice: the scene setting, then the testing date, then network time with the device
// clock when no server answers; a testing date that is not a date falls back to the device clock.
TEST_F(CalendarTest, TheClockChoiceFallsBackToTheDeviceClock) {
    struct Case {
        bool useLocalTime;
        const char* customDate;
        const char* line;
        zv::DateTime today;
    } const cases[] = {
        {true, "2025-04-01T10:00:00+03:00", "Using local date", Local(2025, 3, 10, 15, 40)},
        {false, "2025-04-01T10:00:00+03:00", "Using custom date", Local(2025, 4, 1, 10, 0)},
        {false, "2025-04-01T07:00:00Z", "Using custom date", Local(2025, 4, 1, 10, 0)},
        {false, "первое апреля", "is not a date and time: the device clock is used",
         Local(2025, 3, 10, 15, 40)},
        {false, "", "Не удалось получить время с сервера NTP, используется локальное время.",
         Local(2025, 3, 10, 15, 40)},
    };
    for (const Case& c : cases) {
        RestartAt(Local(2025, 3, 10, 15, 40));
        core->CustomDate = c.customDate;
        hub = game::BuildMainMenu();
        manager = hub->_dailyRewardManager.Get();
        manager->useLocalTime = c.useLocalTime;
        const zv::LogCapture log;
        ASSERT_TRUE(engine().RunUntil([this] { return manager->_currentDateTime.has_value(); }, 600));
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_TRUE(Near(manager->_currentDateTime, c.today)) << c.line;
        EXPECT_EQ(manager->_currentDateTime->Kind(), zv::DateTimeKind::Local) << c.line;
    }
}

// A time source that answers from a worker, as the network client does.
class WorkerTime : public zv::INetworkTimeSource {
public:
    zv::Task<std::optional<zv::DateTime>> GetNetworkTimeAsync(int) override {
        auto answer = [] { return std::optional<zv::DateTime>(Local(2025, 3, 11, 9, 0)); };
        co_return co_await zv::RunOnWorker(std::move(answer));
    }
};

// Destroys `target` late in the first frame in which `when` holds: after that frame's routines.
class DestroyWhen : public zv::Component {
public:
    zv::Ref<zv::GameObject> target;
    std::function<bool()> when;
    void LateUpdate() override {
        if (target && when()) zv::Object::Destroy(target.Get());
    }
};

// The menu goes in the frame that asked for network time: the answer, which lands in the next
// frame, changes nothing. (Had it stayed, the answer would have been taken.)
TEST_F(CalendarTest, AnAnswerThatComesAfterTheMenuHasGoneIsDropped) {
    for (const bool leave : {false, true}) {
        RestartAt(Local(2025, 3, 10, 15, 40), SaveData{});
        zv::NetworkTime::Get().Install(std::make_shared<WorkerTime>());
        const zv::LogCapture log;
        hub = game::BuildMainMenu();
        auto* leaver = zv::GameObject::Create("Leaver")->AddComponent<DestroyWhen>();
        if (leave) leaver->target = hub->_dailyRewardManager->gameObject();
        leaver->when = [&log] { return log.Contains("Using real time"); };
        engine().RunSeconds(1.0);
        EXPECT_EQ(log.Count("Using real time"), 1);
        EXPECT_EQ(Record().RewardPending, leave ? 0 : 1) << leave;
        EXPECT_EQ(Record().LastCollectionDate.has_value(), !leave) << leave;
    }
}

// The calendar button shows the streak to look at: the days collected ticked, tomorrow's marked,
// nothing to press, and a way out that leaves the reminder as it was.
TEST_F(CalendarTest, TheCalendarButtonShowsTheStreakAndTomorrow) {
    Open();
    ASSERT_TRUE(Tap("Day1/ClickButton"));
    const zv::DateTime reminder = zv::LocalNotifications::Get().Scheduled().at(0).nextFireUtc;
    engine().RunSeconds(61.0);
    ASSERT_TRUE(Tap("OpenDailyRewards"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PressableDays(), std::vector<int>{});
    EXPECT_TRUE(Shown("Day1/ClickButton/Checkmark"));
    EXPECT_TRUE(Shown("Day2/_tomorrowBadge"));
    EXPECT_EQ(TextOf("_streakText"), "Собрано наград: 1 из 30");
    EXPECT_EQ(TextOf("_nextRewardText"), "Новая награда через 8 ч 19 мин");
    ASSERT_TRUE(Tap("CloseDailyRewards"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(zv::LocalNotifications::Get().Scheduled().at(0).nextFireUtc, reminder);
}

// The new-case popup waits while the day's reward is due and comes once it is collected.
TEST_F(CalendarTest, TheNewCasePopupWaitsForTheCollection) {
    zv::Prefs::SetInt("ShowFirstCase", 1);
    zv::Prefs::SetInt("New_case_space", 0);  // not seen yet
    Open();
    core->OnServicesInitializationHandler.Raise();
    engine().RunFrames(1);
    EXPECT_FALSE(Shown("_popupUI"));
    ASSERT_TRUE(Tap("Day1/ClickButton"));
    engine().RunFrames(1);
    EXPECT_TRUE(Shown("_popupUI"));
}

}  // namespace
}  // namespace rewards_test
