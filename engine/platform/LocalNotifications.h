#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/HandlerList.h"
#include "engine/core/WorkerLane.h"
#include "engine/platform/Notification.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// The device's local notifications, as a phone's notification service keeps them: the permission,
// channels, scheduled notifications (with a repeat interval) and the ones shown. Everything is
// kept in "notifications.json" in the persistent data folder, so a later run sees what is
// scheduled. Time is the engine's clock (a fixed --now works). When a notification comes due while
// the game runs in the foreground with the permission granted, notificationDue is raised so the
// game can show it itself; one that came due while the game was closed or paused counts as shown
// by the system. Main thread. One per engine.
class LocalNotifications : public EngineSystem {
public:
    static LocalNotifications& Get();

    // The persistent folder's file; the permission answer comes from the setting ZV_NOTIFICATIONS.
    LocalNotifications();
    LocalNotifications(std::filesystem::path file, NotificationPermission answer);

    NotificationPermission Permission() const { return state_.permission; }
    // Asks the player. The answer is "granted" unless ZV_NOTIFICATIONS is "denied"; it is stored.
    NotificationPermission RequestPermission();

    // Adds the channel, or replaces the one with the same id.
    void RegisterChannel(const NotificationChannel& channel);
    // The id of the scheduled notification; 0 (and a warning) when its channel is not registered
    // or it repeats at an interval that is not positive.
    std::int32_t Schedule(const Notification& notification);
    void CancelAllScheduled();
    void CancelAllDisplayed();

    const NotificationState& State() const { return state_; }
    const std::vector<ScheduledNotification>& Scheduled() const { return state_.scheduled; }
    const std::vector<DisplayedNotification>& Displayed() const { return state_.displayed; }

    HandlerList<const ScheduledNotification&> notificationDue;

    // The answer of a ZV_NOTIFICATIONS value (nullptr when unset).
    static NotificationPermission AnswerOf(const char* setting);
    static constexpr std::size_t kMaxDisplayed = 50;  // as a phone keeps only the latest few

    void OnAnimate() override;

private:
    void Load();
    // Fires what is due at `nowUtc`; handlers are called after the state is consistent again.
    void CatchUp(DateTime nowUtc, bool foreground);
    void Save();

    // The text the next write takes, shared with the write job.
    struct PendingWrite {
        std::mutex mutex;
        std::optional<std::string> text;
    };

    std::filesystem::path file_;
    NotificationPermission answer_;
    NotificationState state_;
    WorkerLane writes_;
    std::shared_ptr<PendingWrite> pending_ = std::make_shared<PendingWrite>();
};

}  // namespace zv
