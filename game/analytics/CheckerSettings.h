#pragma once

#include <cstdint>

namespace QuillonSDK::Module::AnrChecker {

enum class LogLevel : std::int32_t { Debug = 0, Production = 1 };

// What the game passes to the stall watchdog; times in milliseconds.
struct CheckerSettings {
    std::int32_t CheckInterval = 1500;
    std::int32_t CheckTimeout = 2000;
    std::int32_t HealthCheckTimeout = 800;
    AnrChecker::LogLevel LogLevel = AnrChecker::LogLevel::Production;
    bool UseAutoKilling = true;
};

}  // namespace QuillonSDK::Module::AnrChecker
