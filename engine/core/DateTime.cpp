/*
 * Turns tick counts into calendar fields and back, converts between universal and local time, and
 * writes and reads the round-trip text. Only ticks and kind are stored, so each field getter works
 * its value out anew. The civil helpers count days from 1970, and kDaysTo1970 shifts them to the
 * tick origin in year 1. Zone offsets come from the C library through OffsetAtUtc and LocalToUtc,
 * on which both conversions and the text form rely.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace zv {
namespace {

constexpr std::int64_t kDaysTo1970 = 719162;  // days from 0001-01-01 to 1970-01-01
constexpr std::int64_t kUnixEpochTicks = kDaysTo1970 * TimeSpan::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before. 1970-01-01 becomes year 1969, era 4, year of era 369, day 306, and the
    // sum comes to 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Adding -3u wraps in unsigned arithmetic and so subtracts 3: March is month 0, February month
    // 11.
    const unsigned doy = (153 * (m + (m > 2 ? -3u : 9u)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil. Day 0 gives era 4, day of era 135080, year of era 369 and day of
// year 306, hence month index 10, which is January 1, and the year goes up by one to 1970.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365; without this the last days of a cycle would
    // count as a further year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Expects ticks of 0 or more, as the division truncates towards zero.
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970);
}

// Conversions that leave the calendar range stop at its ends, as the round-trip readers expect.
std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxValue().Ticks());
}

// Rounds down for negative values too: one tick before 1970 belongs to second -1, not second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Offset of local time from UTC at the given UTC instant, from the process time zone.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // When the library cannot convert the instant, local time is taken to equal universal time.
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return static_cast<std::int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// UTC instant of a local wall-clock time; ambiguous times take the zone's own choice.
std::int64_t LocalToUtc(std::int64_t localTicks) {
    const Civil c = CivilOf(localTicks);
    const std::int64_t secOfDay = (localTicks % TimeSpan::TicksPerDay) / TimeSpan::TicksPerSecond;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = static_cast<int>(secOfDay / 3600);
    tm.tm_min = static_cast<int>(secOfDay / 60 % 60);
    tm.tm_sec = static_cast<int>(secOfDay % 60);
    // A negative value makes mktime decide itself whether daylight saving time applies.
    tm.tm_isdst = -1;
    const std::time_t t = mktime(&tm);
    // A result of -1 is taken as failure and leaves the ticks as they are, like a zero offset.
    if (t == static_cast<std::time_t>(-1)) return localTicks;
    const std::int64_t wholeLocal = localTicks - localTicks % TimeSpan::TicksPerSecond;
    // Only the offset that mktime fills in is used. The part below a second is added back
    // afterwards, because tm has no room for it.
    const std::int64_t offset = static_cast<std::int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
    return wholeLocal - offset + localTicks % TimeSpan::TicksPerSecond;
}

// An offset cut to whole minutes (towards zero), as the round-trip form writes it.
std::int64_t WholeMinutes(std::int64_t offsetTicks) {
    return offsetTicks / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute;
}

// Needs exactly `count` digits; pos and out change only on success.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const char ch = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        v = v * 10 + (ch - '0');
    }
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char ch) {
    if (pos >= s.size() || s[pos] != ch) return false;
    ++pos;
    return true;
}

}  // namespace

// Does not check its arguments: hour 24 simply adds a day's worth of ticks. ParseRoundTrip
// therefore checks the ranges before it builds a value.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // The cast drops any part smaller than a tick.
    return FromTicks(kUnixEpochTicks + static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond),
                     DateTimeKind::Utc);
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 makes every day of such a month invalid and keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    // So 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}
int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the 1. For 1970-01-01, (719162 + 1) % 7 is 4, a
    // Thursday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks_);
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - (DaysFromCivil(c.year, 1, 1) + kDaysTo1970)) + 1;
}

double DateTime::ToUnixSeconds() const {
    // Present-day values exceed 2^53 ticks, so a double cannot hold each tick exactly.
    return static_cast<double>(ToUniversalTime().ticks_ - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Counts months from zero so that the year carries by division. 2024-01-31 plus one month
    // gives 24289, that is year 2024 and month 2, and the day is cut to 29. The total must stay
    // positive for the division to hold.
    const int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    DateTime d(year, month, day, 0, 0, 0, 0, kind_);
    return d.Add(TimeOfDay());
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // East of Greenwich the first hours of year 1 would give negative ticks; they become 0.
    return FromTicks(ClampTicks(LocalToUtc(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return FromTicks(ClampTicks(ticks_ + OffsetAtUtc(ticks_)), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    if (kind_ != DateTimeKind::Local) return TimeSpan();
    // Uses the unclamped conversion, since clamping near the calendar's ends would falsify the
    // offset.
    return TimeSpan(ticks_ - LocalToUtc(ticks_));
}

std::string DateTime::ToRoundTripString() const {
    const Civil c = CivilOf(ticks_);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(),
                                  Minute(), Second());
    std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 50000 ticks become 0050000 and then 005.
        std::string digits = fmt::format("{:07}", fraction);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const std::int64_t minutes = WholeMinutes(UtcOffset().Ticks()) / TimeSpan::TicksPerMinute;
        // The sign is written separately, so -90 minutes come out as -01:30.
        const std::int64_t a = minutes < 0 ? -minutes : minutes;
        out += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
    }
    return out;
}

// Reads from left to right with pos as the shared cursor. The whole text must be used up, so
// anything left over gives nullopt.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view s) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(s, pos, 4, year) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, month) ||
        !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, day))
        return std::nullopt;
    if (!IsValidDate(year, month, day)) return std::nullopt;
    std::int64_t fraction = 0;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(s, pos, 2, hour) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, minute))
            return std::nullopt;
        // Seconds may be left out, but a colon after the minutes must be followed by two digits.
        if (pos < s.size() && s[pos] == ':' && (++pos, !ReadDigits(s, pos, 2, second))) return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            size_t digits = 0;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                // Digits past the seventh are read but dropped without rounding.
                if (digits < 7) fraction = fraction * 10 + (s[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            // Scales a short fraction up to ticks: .5 is read as 5 and becomes 5000000.
            for (size_t i = digits; i < 7; ++i) fraction *= 10;
        }
    }
    DateTime local(year, month, day, hour, minute, second);
    local.ticks_ += fraction;
    if (pos == s.size()) return local;
    if (s[pos] == 'Z' && pos + 1 == s.size()) return FromTicks(local.ticks_, DateTimeKind::Utc);
    if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
    // Kept apart from the hours, as -00:30 would otherwise lose its sign.
    const int sign = s[pos] == '-' ? -1 : 1;
    ++pos;
    int oh = 0, om = 0;
    if (!ReadDigits(s, pos, 2, oh)) return std::nullopt;
    // The colon is optional, so +0230 reads like +02:30.
    if (pos < s.size() && s[pos] == ':') ++pos;
    if (!ReadDigits(s, pos, 2, om) || pos != s.size() || oh > 14 || om > 59) return std::nullopt;
    const std::int64_t offset = sign * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute);
    // The written offset has whole minutes only. When it is the zone's own offset at that wall time
    // (old zones' offsets have seconds, +02:30:17 in Moscow before 1919), the wall time is the
    // value as it was written: going through the instant would move it by those seconds.
    if (WholeMinutes(local.ticks_ - LocalToUtc(local.ticks_)) == offset)
        return FromTicks(local.ticks_, DateTimeKind::Local);
    // Near the ends of the calendar the instant may lie outside it; the local value is clamped.
    const std::int64_t utc = local.ticks_ - offset;
    // For 12:00+02:00 in a zone at +05:00, the instant is 10:00 and the result 15:00. The inner
    // clamp keeps the zone lookup within the calendar, the outer one the result.
    return FromTicks(ClampTicks(utc + OffsetAtUtc(ClampTicks(utc))), DateTimeKind::Local);
}

}  // namespace zv
