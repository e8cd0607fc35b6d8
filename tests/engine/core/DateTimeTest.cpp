/*
 * Checks a date-time value that pairs a tick count with a kind (UTC, local or unspecified): its
 * text form, parsing, zone conversion and calendar arithmetic. The text carries the kind as its
 * suffix, so writing and parsing must agree on both parts. Local results depend on the
 * process-wide TZ variable, which the fixture sets before each test; the last test changes it
 * again for each zone it visits.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace zv {
namespace {

// Tests run with TZ=Europe/Moscow (UTC+3, no daylight saving since 2014).
class DateTimeTest : public ::testing::Test {
protected:
    // tzset makes the C library reread TZ. Without it the +03:00 expectations would depend on the
    // machine, or on the zone a previous test left behind.
    void SetUp() override {
        setenv("TZ", "Europe/Moscow", 1);
        tzset();
    }
};

TEST_F(DateTimeTest, RoundTripFormatByKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction counts ticks of 100 ns in seven digits and drops trailing zeros: 120 ms gives
    // .12, 5 ticks give .0000005, and a zero fraction is left out with its dot.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime(2024, 3, 6, 12, 5, 9, 0, DateTimeKind::Utc), "2024-03-06T12:05:09Z"},
        {DateTime(2024, 3, 6, 12, 5, 9, 120, DateTimeKind::Utc), "2024-03-06T12:05:09.12Z"},
        {DateTime(2024, 3, 6, 12, 5, 9, 0, DateTimeKind::Local).AddTicks(1234567),
         "2024-03-06T12:05:09.1234567+03:00"},
        {DateTime(2023, 12, 31, 23, 59, 59, 0, DateTimeKind::Unspecified).AddTicks(5),
         "2023-12-31T23:59:59.0000005"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToRoundTripString(), c.text);
}

TEST_F(DateTimeTest, ParsingGivesBackValueAndKind) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-03-06T12:05:09Z",
                             "2024-03-06T12:05:09.1234567+03:00", "2020-02-29T00:00:00.5"}) {
        const auto parsed = DateTime::ParseRoundTrip(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToRoundTripString(), text);
    }
    // Z means UTC and no suffix means unspecified; a numeric offset gives a local value, as the
    // next test checks.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-03-06T12:05:09Z")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-03-06T12:05:09")->Kind(), DateTimeKind::Unspecified);
}

TEST_F(DateTimeTest, ForeignOffsetBecomesTheSameInstantInLocalTime) {
    // 10:00 at +01:00 is 09:00 UTC, which is 12:00 in Moscow.
    const auto parsed = DateTime::ParseRoundTrip("2024-03-06T10:00:00+01:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->Hour(), 12);
    EXPECT_EQ(parsed->ToRoundTripString(), "2024-03-06T12:00:00+03:00");
}

TEST_F(DateTimeTest, OffsetsThatLeaveTheCalendarClampToItsEnds) {
    // In UTC this is five hours before tick 0, so the result stops at 0 instead of going negative.
    const auto first = DateTime::ParseRoundTrip("0001-01-01T00:00:00+05:00");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Ticks(), 0);
    EXPECT_EQ(first->Kind(), DateTimeKind::Local);
    // The mirror case: five hours past the last tick.
    const auto last = DateTime::ParseRoundTrip("9999-12-31T23:59:59.9999999-05:00");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Ticks(), DateTime::MaxValue().Ticks());
    // Plain conversions clamp too: Moscow's offset would push the maximum up and tick 0 below
    // zero.
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxValue().Ticks(), DateTimeKind::Utc).ToLocalTime().Ticks(),
              DateTime::MaxValue().Ticks());
    EXPECT_EQ(DateTime::FromTicks(0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST_F(DateTimeTest, RejectsMalformedText) {
    // Among these are a day February lacks, an hour past 23, an offset sign without digits, a dot
    // without digits, and text after a complete value.
    for (const char* bad :
         {"", "2024-3-06", "2024-02-30T00:00:00", "2024-03-06T25:00:00", "2024-03-06T10:00:00+",
          "2024-03-06T10:00:00.Z", "yesterday", "2024-03-06T10:00:00Zjunk"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
    }
}

TEST_F(DateTimeTest, CalendarArithmetic) {
    // 2024 is a leap year, so one day later is 29 February and two days later 1 March.
    const DateTime d(2024, 2, 28, 22, 0, 0);
    EXPECT_EQ(d.AddDays(1).Day(), 29);
    EXPECT_EQ(d.AddDays(2).Month(), 3);
    // February has no 31st, so the day is cut to the month's last.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ(DateTime(2024, 3, 6).DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ((DateTime(2024, 3, 7) - DateTime(2024, 3, 6, 12)).TotalHours(), 12.0);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 28));
    const DateTime utc(2024, 3, 6, 21, 30, 0, 0, DateTimeKind::Utc);
    // 21:30 UTC is 00:30 the next day in Moscow.
    EXPECT_EQ(utc.ToLocalTime().Day(), 7);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Zones whose offsets once had seconds (local mean time), half and quarter hours, daylight
// saving and the far east of the date line. A local value written and read back is the same
// wall time, however many times it goes round.
TEST_F(DateTimeTest, LocalValuesRoundTripExactlyInEveryZoneOffset) {
    const char* const zones[] = {
        "Europe/Moscow",    "Africa/Monrovia",    "America/St_Johns", "Asia/Kathmandu",
        "America/New_York", "Pacific/Kiritimati", "Europe/Dublin",    "UTC"};
    const DateTime values[] = {
        DateTime(1900, 6, 1, 12, 0, 0),           // Moscow +02:30:17, Monrovia -00:43:08
        DateTime(1918, 12, 31, 23, 59, 59, 999),  //
        DateTime(1970, 1, 1),                     //
        DateTime(2024, 3, 10, 2, 30, 0),          // a wall time that New York skips
        DateTime(2024, 11, 3, 1, 30, 0),          // one that it has twice
        DateTime(2024, 3, 6, 12, 5, 9).AddTicks(1234567),
    };
    for (const char* zone : zones) {
        setenv("TZ", zone, 1);
        tzset();
        for (const DateTime& wall : values) {
            // Relabels the same wall-clock ticks as local; no conversion happens here.
            const DateTime local = DateTime::FromTicks(wall.Ticks(), DateTimeKind::Local);
            DateTime current = local;
            // Three trips, each fed by the last, let a small loss add up: dropping the 17 seconds
            // of Moscow's old offset each time would end 51 seconds off.
            for (int round = 0; round < 3; ++round) {
                const auto parsed = DateTime::ParseRoundTrip(current.ToRoundTripString());
                ASSERT_TRUE(parsed) << zone << " " << current.ToRoundTripString();
                current = *parsed;
            }
            EXPECT_EQ(current.Ticks(), local.Ticks()) << zone << " " << local.ToRoundTripString();
            EXPECT_EQ(current.Kind(), DateTimeKind::Local) << zone;
        }
    }
}

}  // namespace
}  // namespace zv
