#pragma once

#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <string>

namespace game {

// A date and time as the device's Russian locale prints it by default: "07.03.2025 9:05:00".
inline std::string RussianDateText(const zv::DateTime& t) {
    return fmt::format("{:02}.{:02}.{:04} {}:{:02}:{:02}", t.Day(), t.Month(), t.Year(), t.Hour(), t.Minute(),
                       t.Second());
}

}  // namespace game
