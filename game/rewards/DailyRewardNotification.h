#pragma once

#include <cstdint>
#include <string>

namespace Scripts::UIScripts::DailyRewards {

// The daily-reward reminder on the device's local notifications: its permission, its channel,
// and one repeating reminder that every collection replaces. Main thread.
class DailyRewardNotification {
public:
    // Asks for the permission unless it is granted already, then registers the channel.
    DailyRewardNotification();

    void RequestAuthorization();
    void RegisterNotificationChannel();
    // Cancels every shown and every scheduled notification of the game and schedules the reminder
    // for the next day at `extraHours` o'clock local time, at the current minute, repeating daily.
    // Scheduled whether or not the player allowed notifications.
    void SendNotification(const std::string& title, const std::string& text, std::int32_t extraHours);
    // Hours from now to `extraHours` o'clock of the next day: extraHours - the local hour + 24.
    static std::int32_t CalculateTimeZone(std::int32_t extraHours);

    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kChannelId = "reward_channel";
    static constexpr const char* kChannelName = "Reward Channel";
    static constexpr const char* kChannelDescription = "Daily reward push notification";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";
};

}  // namespace Scripts::UIScripts::DailyRewards
