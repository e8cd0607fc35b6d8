#pragma once

#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind
// telling whether it is universal time, the device's local time, or unspecified. Local values
// get their zone offset from the process time zone (TZ).
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime d;
        d.ticks_ = ticks;
        d.kind_ = kind;
        return d;
    }
    static DateTime FromUnixSeconds(double seconds);  // a universal time
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(3'155'378'975'999'999'999LL); }
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday … 6 = Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    double ToUnixSeconds() const;  // of the instant (Local and Unspecified are taken as local)

    DateTime AddTicks(std::int64_t t) const { return FromTicks(ticks_ + t, kind_); }
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(12 * years); }

    // Differences and comparisons use the ticks only, whatever the kinds.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Unspecified values convert as if they were local (to UTC) or universal (to local).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Offset of this local time from UTC (zero for other kinds).
    TimeSpan UtcOffset() const;

    // yyyy-MM-ddTHH:mm:ss, then up to seven fraction digits (trailing zeros dropped, no point when
    // none are left), then Z for Utc, ±hh:mm for Local, nothing for Unspecified.
    std::string ToRoundTripString() const;
    // Reads the round-trip form (a date alone is accepted too). A value with an offset becomes the
    // same instant in local time; Z gives a Utc value; no mark gives Unspecified.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace zv
