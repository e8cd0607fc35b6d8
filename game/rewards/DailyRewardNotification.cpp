/*
 * Keeps the daily reminder scheduled on the device. Constructing the object asks for permission if
 * it is not granted yet and registers the channel whatever the answer; each SendNotification call
 * then replaces the reminder, naming that channel by its id.
 */
#include "game/rewards/DailyRewardNotification.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"

namespace Scripts::UIScripts::DailyRewards {

DailyRewardNotification::DailyRewardNotification() {
    if (zv::LocalNotifications::Get().Permission() != zv::NotificationPermission::Granted)
        RequestAuthorization();
    RegisterNotificationChannel();
}

void DailyRewardNotification::RequestAuthorization() {
    const zv::NotificationPermission answer = zv::LocalNotifications::Get().RequestPermission();
    zv::Log::Info("[DailyRewardNotification::RequestAuthorization] {}: {}", kPermission,
                  answer == zv::NotificationPermission::Granted ? "granted" : "denied");
}

void DailyRewardNotification::RegisterNotificationChannel() {
    zv::LocalNotifications::Get().RegisterChannel(
        {kChannelId, kChannelName, kChannelDescription, zv::NotificationImportance::Default});
}

void DailyRewardNotification::SendNotification(const std::string& title, const std::string& text,
                                               std::int32_t extraHours) {
    zv::LocalNotifications& notifications = zv::LocalNotifications::Get();
    notifications.CancelAllDisplayed();
    // Without this, each collected reward would add another reminder beside the earlier ones.
    notifications.CancelAllScheduled();
    // At the current minute; wall-clock hours on the local time, so a night when the clocks change
    // still lands at noon.
    const zv::DateTime now = zv::Clock::Now();
    // Drops the seconds and fractions: 21:40:37 becomes 21:40:00.
    const zv::DateTime minute = now.AddTicks(-(now.Ticks() % zv::TimeSpan::TicksPerMinute));
    const zv::DateTime fireTime = minute.AddHours(CalculateTimeZone(extraHours));
    notifications.Schedule(
        {title, text, kSmallIcon, kLargeIcon, fireTime, zv::TimeSpan::FromDays(1), kChannelId});
}

std::int32_t DailyRewardNotification::CalculateTimeZone(std::int32_t extraHours) {
    // Hours from the current hour to the given hour tomorrow: for 12, at 21 o'clock 12 - 21 + 24 =
    // 15, at 9 o'clock 27. Adding 24 keeps the result on the next day even if the hour is still to
    // come today.
    return extraHours - zv::Clock::Now().Hour() + 24;
}

}  // namespace Scripts::UIScripts::DailyRewards
