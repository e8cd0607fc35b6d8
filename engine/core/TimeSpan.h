/*
 * Holds a duration as one signed 64-bit tick count and converts it to and from larger units. The
 * From functions scale a double up to ticks, the Total functions divide back to a fractional
 * double, and Days, Hours, Minutes and Seconds split the same count into whole clock parts.
 * Arithmetic and comparison act on the tick count directly.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace zv {

// A length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // The product is a double and the cast cuts it towards zero, so a fraction of a tick is lost.
    // FromDays(1.5) gives 1,296,000,000,000 ticks. The result must fit 64 bits, which allows about
    // 10.6 million days either way.
    static constexpr TimeSpan FromDays(double d) {
        return TimeSpan(static_cast<std::int64_t>(d * TicksPerDay));
    }
    static constexpr TimeSpan FromHours(double h) {
        return TimeSpan(static_cast<std::int64_t>(h * TicksPerHour));
    }
    static constexpr TimeSpan FromMinutes(double m) {
        return TimeSpan(static_cast<std::int64_t>(m * TicksPerMinute));
    }
    static constexpr TimeSpan FromSeconds(double s) {
        return TimeSpan(static_cast<std::int64_t>(s * TicksPerSecond));
    }
    static constexpr TimeSpan FromMilliseconds(double ms) {
        return TimeSpan(static_cast<std::int64_t>(ms * TicksPerMillisecond));
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The part left over after whole days, not the total. 90 minutes gives Hours 1 and Minutes 30;
    // a negative span gives negative parts, here -1 and -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace zv
