#pragma once

#include "engine/platform/Notification.h"

#include <string>
#include <string_view>

namespace zv {

// What was read from a notification file: the state, and whether any of it had to be left out.
struct NotificationFileRead {
    NotificationState state;
    bool damaged = false;
};

// The notification service's state as JSON text. Reading takes what it can: a broken entry is
// skipped (and reported), a broken file gives an empty state.
class NotificationFile {
public:
    static std::string Write(const NotificationState& state);
    static NotificationFileRead Read(std::string_view text);
};

}  // namespace zv
