/*
 * Drives the notification system through whole game runs on a simulated clock and checks what is
 * raised in the game, what is kept as displayed and what is stored for the next run. GameRun
 * starts an engine at a chosen time, adds the system on notifications.json in the given folder and
 * records what it raises. Building a second GameRun on the same folder stands for restarting the
 * game, so state passes between runs only through that file. Most tests begin one second before
 * the reminder's 12:40.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/NotificationFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

const NotificationChannel kChannel{"reward_channel", "Reward Channel", "Daily reward push notification",
                                   NotificationImportance::Default};

// Collected at 15:40 Moscow time: the reminder fires the next day at 12:40, then daily.
Notification Reminder() {
    return {"Zorb Vimo",     "Братишь, можешь забрать свою ежедневную подачку",        "icon_0",
            "icon_1",        DateTime(2025, 3, 11, 12, 40, 0, 0, DateTimeKind::Local), TimeSpan::FromDays(1),
            "reward_channel"};
}

// One run of the game, which ends when the object is destroyed. The handler added in the
// constructor captures this, so a GameRun has to stay where it was built.
struct GameRun {
    GameRun(const test::TempDir& dir, DateTime now,
            NotificationPermission answer = NotificationPermission::Granted)
        : engine(EngineConfig{.seed = 1, .now = now, .dataDir = dir.path()}),
          notifications(engine.AddSystem<LocalNotifications>(dir / "notifications.json", answer)) {
        notifications.notificationDue.Add([this](const ScheduledNotification& n) {
            // The frame number is kept so that a test can tell whether two notifications came in
            // different frames.
            due.push_back({n.id, Time::frameCount()});
        });
    }
    std::int32_t ScheduleReminder() {
        // The channel has to be registered first, because Schedule refuses a notification whose
        // channel is unknown and returns 0.
        notifications.RegisterChannel(kChannel);
        return notifications.Schedule(Reminder());
    }
    // It came due, was kept as shown, and never reached the game.
    void ExpectShownOutsideTheGame() const {
        EXPECT_TRUE(due.empty());
        ASSERT_EQ(notifications.Displayed().size(), 1u);
        EXPECT_FALSE(notifications.Displayed()[0].shownInGame);
    }
    struct Due {
        std::int32_t id;
        unsigned long long frame;
    };
    // Declared before the notifications reference, which is initialised from this engine; members
    // are initialised in order of declaration.
    Engine engine;
    LocalNotifications& notifications;
    std::vector<Due> due;
};

TEST(LocalNotifications, WhatIsScheduledOutlivesTheRunAndCancellingStaysCancelled) {
    test::TempDir dir;
    const DateTime collected(2025, 3, 10, 15, 40, 0, 0, DateTimeKind::Local);
    std::int32_t id = 0;
    {
        GameRun run(dir, collected);
        EXPECT_EQ(run.notifications.RequestPermission(), NotificationPermission::Granted);
        run.notifications.RegisterChannel(kChannel);
        LogCapture log;
        id = run.notifications.Schedule(Reminder());
        // Ids are positive, since 0 is what a refused notification returns.
        EXPECT_GT(id, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 "\"Zorb Vimo\" on channel reward_channel fires at "
                                 "2025-03-11T12:40:00+03:00, then every 86400 s"));
    }
    {
        // The first run has ended with its scope, so everything checked here was loaded from the
        // file.
        GameRun run(dir, collected.AddHours(1));
        const NotificationState& s = run.notifications.State();
        EXPECT_EQ(s.permission, NotificationPermission::Granted);
        EXPECT_EQ(s.channels, std::vector<NotificationChannel>{kChannel});
        ASSERT_EQ(s.scheduled.size(), 1u);
        EXPECT_EQ(s.scheduled[0].id, id);
        EXPECT_EQ(s.scheduled[0].notification, Reminder());
        // Cancels and schedules again within one run, so the new id is compared with one that is
        // no longer in the list.
        run.notifications.CancelAllScheduled();
        run.notifications.RegisterChannel(kChannel);
        EXPECT_GT(run.notifications.Schedule(Reminder()), id);  // ids are never reused
        run.notifications.CancelAllScheduled();
    }
    GameRun run(dir, collected.AddHours(2));
    EXPECT_TRUE(run.notifications.Scheduled().empty());
    // The channel was registered in both earlier runs and still appears once, so registering it
    // again adds no duplicate.
    EXPECT_EQ(run.notifications.State().channels.size(), 1u);
}

TEST(LocalNotifications, ADueNotificationIsRaisedOnceInTheFrameItComesDue) {
    test::TempDir dir;
    GameRun run(dir, DateTime(2025, 3, 11, 12, 39, 59, 0, DateTimeKind::Local));
    run.notifications.RegisterChannel(kChannel);
    Notification once = Reminder();
    // Without a repeat interval the notification fires once. Half a second is added so that it
    // comes due at 12:40:00.5, after the daily one.
    once.repeatInterval.reset();
    once.fireTime = once.fireTime.AddSeconds(0.5);
    const std::int32_t daily = run.notifications.Schedule(Reminder());
    const std::int32_t single = run.notifications.Schedule(once);

    // The clock started at 12:39:59, so it now stands at 12:39:59.9 and nothing may have fired.
    run.engine.RunSeconds(0.9);
    EXPECT_TRUE(run.due.empty());
    run.engine.RunSeconds(0.2);  // 12:40:00.1
    ASSERT_EQ(run.due.size(), 1u);
    EXPECT_EQ(run.due[0].id, daily);
    run.engine.RunSeconds(1.0);  // 12:40:01.1: the one-off came due as well
    ASSERT_EQ(run.due.size(), 2u);
    EXPECT_EQ(run.due[1].id, single);
    EXPECT_GT(run.due[1].frame, run.due[0].frame);
    // The clock goes on to about 12:40:06. A notification raised again in later frames would make
    // the count exceed two.
    run.engine.RunSeconds(5.0);
    EXPECT_EQ(run.due.size(), 2u);

    ASSERT_EQ(run.notifications.Scheduled().size(), 1u);  // the one-off is gone, the daily one moved on
    // The daily reminder moves on by its interval of one day, and its next time is held in UTC.
    EXPECT_EQ(run.notifications.Scheduled()[0].nextFireUtc,
              DateTime(2025, 3, 12, 12, 40, 0, 0, DateTimeKind::Local).ToUniversalTime());
    ASSERT_EQ(run.notifications.Displayed().size(), 2u);
    EXPECT_TRUE(run.notifications.Displayed()[0].shownInGame);
    run.notifications.CancelAllDisplayed();
    EXPECT_TRUE(run.notifications.Displayed().empty());
}

TEST(LocalNotifications, AHandlerMayReplaceTheNotificationThatCameDue) {
    test::TempDir dir;
    GameRun run(dir, DateTime(2025, 3, 11, 12, 39, 59, 0, DateTimeKind::Local));
    run.ScheduleReminder();
    // This handler changes the scheduled list while the system is still dealing with the entry
    // that came due. It is added after the recorder in GameRun, which counts the event as well.
    run.notifications.notificationDue.Add([&](const ScheduledNotification&) {
        run.notifications.CancelAllScheduled();
        Notification later = Reminder();
        later.fireTime = later.fireTime.AddDays(2);
        run.notifications.Schedule(later);
    });
    run.engine.RunSeconds(2.0);
    EXPECT_EQ(run.due.size(), 1u);
    // Only the replacement for 13 March may be left. The old reminder must not come back through
    // its daily repeat.
    ASSERT_EQ(run.notifications.Scheduled().size(), 1u);
    EXPECT_EQ(run.notifications.Scheduled()[0].notification.fireTime,
              DateTime(2025, 3, 13, 12, 40, 0, 0, DateTimeKind::Local));
}

TEST(LocalNotifications, NothingIsShownInGameWhenDeniedPausedOrClosed) {
    const DateTime before(2025, 3, 11, 12, 39, 59, 0, DateTimeKind::Local);
    {
        test::TempDir dir;
        GameRun run(dir, before, NotificationPermission::Denied);
        EXPECT_EQ(run.notifications.RequestPermission(), NotificationPermission::Denied);
        // A denied permission stops the showing but not the scheduling, so the call still returns
        // an id.
        EXPECT_GT(run.ScheduleReminder(), 0);  // scheduled all the same
        LogCapture log;
        run.engine.RunSeconds(2.0);
        EXPECT_TRUE(
            log.Contains("came due at 2025-03-11T12:40:00+03:00; not shown: the permission is denied"));
        run.ExpectShownOutsideTheGame();
    }
    {
        test::TempDir dir;
        GameRun run(dir, before);
        run.ScheduleReminder();
        run.engine.SetPaused(true);
        // 12:40 passes while the engine is paused. The second after the pause shows that the event
        // is not delivered late.
        run.engine.RunSeconds(2.0);
        run.engine.SetPaused(false);
        run.engine.RunSeconds(1.0);
        run.ExpectShownOutsideTheGame();
    }
    test::TempDir dir;
    // The temporary GameRun is destroyed at the end of this statement, which closes the game one
    // second before the reminder is due.
    GameRun(dir, before).ScheduleReminder();
    // Three days later, an hour before: it fired while the game was closed and waits for 12:40.
    GameRun run(dir, before.AddDays(3).AddHours(-1));
    run.engine.RunSeconds(1.0);
    // The clock reads 11:40 on 14 March. The reminder fell due on the 11th, 12th and 13th, yet a
    // single displayed entry stands for the three.
    run.ExpectShownOutsideTheGame();
    ASSERT_EQ(run.notifications.Scheduled().size(), 1u);
    EXPECT_EQ(run.notifications.Scheduled()[0].nextFireUtc,
              DateTime(2025, 3, 14, 12, 40, 0, 0, DateTimeKind::Local).ToUniversalTime());
}

TEST(LocalNotifications, NotificationsWithoutAChannelOrWithABadRepeatAreRefused) {
    test::TempDir dir;
    GameRun run(dir, DateTime(2025, 3, 10, 15, 40, 0, 0, DateTimeKind::Local));
    LogCapture log;
    EXPECT_EQ(run.notifications.Schedule(Reminder()), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no channel reward_channel is registered"));
    run.notifications.RegisterChannel(kChannel);
    Notification endless = Reminder();
    // A repeat of zero would never move the next fire time forward, so it is refused like a
    // missing channel.
    endless.repeatInterval = TimeSpan(0);
    EXPECT_EQ(run.notifications.Schedule(endless), 0);
    EXPECT_TRUE(run.notifications.Scheduled().empty());
}

TEST(LocalNotifications, ADamagedFileIsKeptAsideAndWhatCanBeReadIsLoaded) {
    const DateTime now(2025, 3, 10, 15, 40, 0, 0, DateTimeKind::Local);
    // The first pass uses text that is not complete JSON, so nothing can be loaded. The second
    // uses valid JSON with one unreadable entry beside a good one.
    for (const bool partly : {false, true}) {
        test::TempDir dir;
        NotificationState state;
        state.channels = {kChannel};
        state.scheduled = {{4, Reminder(), Reminder().fireTime.ToUniversalTime()}};
        std::string text = NotificationFile::Write(state);
        if (partly) {
            // A second entry whose date cannot be read.
            const std::string good = text.substr(text.find("    {\n      \"id\": 4"));
            // Copies the entry up to and including its closing brace; 6 is the length of the line
            // break, four spaces and brace. The search relies on the indentation that
            // NotificationFile writes.
            std::string bad = good.substr(0, good.find("\n    }") + 6);
            // 7 and 25 are the lengths of the replaced id text and date text.
            bad.replace(bad.find("\"id\": 4"), 7, "\"id\": 5");
            bad.replace(bad.find("2025-03-11T12:40:00+03:00"), 25, "the eleventh of March");
            // The bad entry goes before the good one, so the reader has to get past it to load id
            // 4.
            text.insert(text.find("    {\n      \"id\": 4"), bad + ",\n");
        } else {
            text = "{\"scheduled\": [";
        }
        FileSystem::WriteAllTextAtomic(dir / "notifications.json", text);
        // Capturing starts before the run is built, because the file is loaded while GameRun is
        // being constructed.
        LogCapture log;
        GameRun run(dir, now);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read whole; kept as")) << partly;
        EXPECT_EQ(run.notifications.Scheduled().size(), partly ? 1u : 0u);
        // Ends the run while the object is still in scope, so the checks below see the files as a
        // finished run leaves them.
        run.engine.Shutdown();
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("notifications.json.damaged-")) {
                ++aside;
                // The copy set aside must hold the damaged text unchanged.
                EXPECT_EQ(FileSystem::ReadAllText(entry.path()), text);
            }
        EXPECT_EQ(aside, 1) << partly;
        EXPECT_TRUE(FileSystem::Exists(dir / "notifications.json")) << partly;  // a sound file again
    }
}

TEST(LocalNotifications, ThePermissionSettingDeniesOnlyWhenItSaysSo) {
    EXPECT_EQ(LocalNotifications::AnswerOf(nullptr), NotificationPermission::Granted);
    EXPECT_EQ(LocalNotifications::AnswerOf("granted"), NotificationPermission::Granted);
    EXPECT_EQ(LocalNotifications::AnswerOf("denied"), NotificationPermission::Denied);
    // An unknown word counts as granted, as does a missing setting; only "denied" denies.
    EXPECT_EQ(LocalNotifications::AnswerOf("nope"), NotificationPermission::Granted);
}

}  // namespace
}  // namespace zv
