#pragma once

#include "engine/core/DateTime.h"

namespace zv {

// The device clock. Normally the system clock; a run started with a fixed time (--now, or a test)
// starts there and moves on with the engine's unscaled time, so runs are repeatable.
class Clock {
public:
    static DateTime Now();     // local time
    static DateTime UtcNow();  // universal time

    // Engine side.
    DateTime CurrentUtc() const;
    // From now on the clock reads `start` (converted to UTC; unspecified counts as local) plus the
    // engine's unscaled time since this call.
    void SetFixed(DateTime start);
    void UseSystemClock() { fixed_ = false; }
    bool IsFixed() const { return fixed_; }

private:
    bool fixed_ = false;
    DateTime fixedStartUtc_;
    double fixedAtUnscaled_ = 0.0;
};

}  // namespace zv
