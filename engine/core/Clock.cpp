/*
 * Answers what time it is from the running engine's clock: the system clock, or a fixed start
 * moved on by unscaled time.
 */
#include "engine/core/Clock.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <chrono>

namespace zv {

// Derived from UtcNow, so a fixed clock governs local time as well.
DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::UtcNow() {
    return Engine::Current().GetClock().CurrentUtc();
}

DateTime Clock::CurrentUtc() const {
    if (fixed_) return fixedStartUtc_.AddSeconds(Time::unscaledTime() - fixedAtUnscaled_);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime::FromUnixSeconds(0).AddTicks(ticks);
}

void Clock::SetFixed(DateTime start) {
    fixed_ = true;
    fixedStartUtc_ = start.ToUniversalTime();
    fixedAtUnscaled_ = Engine::HasCurrent() ? Time::unscaledTime() : 0.0;
}

}  // namespace zv
