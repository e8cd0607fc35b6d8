#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

enum class NotificationPermission : std::int32_t { NotAsked = 0, Granted = 1, Denied = 2 };

// The usual five levels of a phone's notification service; 3 is the default.
enum class NotificationImportance : std::int32_t { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// A channel groups notifications the player can silence together.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;

    bool operator==(const NotificationChannel&) const = default;
};

// A local notification as the game asks for it. Icons are names of the build's icon resources.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local or universal; unspecified counts as local
    std::optional<TimeSpan> repeatInterval;
    std::string channelId;

    bool operator==(const Notification&) const = default;
};

struct ScheduledNotification {
    std::int32_t id = 0;
    Notification notification;
    DateTime nextFireUtc;  // the fire time, or the next repetition once it has fired

    bool operator==(const ScheduledNotification&) const = default;
};

// A notification that came due and has not been cancelled since.
struct DisplayedNotification {
    std::int32_t id = 0;
    std::string title;
    DateTime firedUtc;
    bool shownInGame = false;  // false: it came due while the game was closed, paused or not allowed

    bool operator==(const DisplayedNotification&) const = default;
};

// Everything the notification service keeps across runs.
struct NotificationState {
    NotificationPermission permission = NotificationPermission::NotAsked;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<DisplayedNotification> displayed;
    std::int32_t nextId = 1;

    bool operator==(const NotificationState&) const = default;
};

}  // namespace zv
