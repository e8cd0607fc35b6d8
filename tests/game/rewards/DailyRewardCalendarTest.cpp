#include "game/rewards/DailyRewardCalendar.h"

#include "tests/support/TimeZone.h"

#include <gtest/gtest.h>

namespace {

using namespace Assets::Scripts::DailyRewards;
using zv::DateTime;
using zv::DateTimeKind;

DateTime At(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Local);
}

// Days are dates on the player's wall clock, not 24-hour spans: across midnight, across a night the
// clocks go forward or back, and for a time given as universal time.
TEST(CalendarDays, AreDatesInThePlayersZone) {
    const zv::test::InTimeZone berlin(
        "Europe/Berlin");  // clocks forward on 30 March 2025, back on 26 October
    struct Case {
        DateTime from, to;
        int days;
    } const cases[] = {
        {At(2025, 3, 10, 23, 59), At(2025, 3, 11, 0, 1), 1},     // two minutes, but the next day
        {At(2025, 3, 10, 0, 1), At(2025, 3, 10, 23, 59), 0},     // almost a day, but the same day
        {At(2025, 3, 28, 0, 30), At(2025, 3, 31, 0, 15), 3},     // 71 h 45 min over the short night
        {At(2025, 10, 25, 23, 30), At(2025, 10, 27, 0, 10), 2},  // 49 h 40 min over the long night
        {At(2025, 3, 12, 9, 0), At(2025, 3, 10, 9, 0), -2},      // a clock put back
        // 23:30 UTC on 10 March is already 11 March in Berlin.
        {At(2025, 3, 10, 12, 0), DateTime(2025, 3, 10, 23, 30, 0, 0, DateTimeKind::Utc), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarDaysBetween(c.from, c.to), c.days)
            << c.from.ToRoundTripString() << " to " << c.to.ToRoundTripString();
}

TEST(CalendarEntries, SplitIntoTypeAndAmount) {
    EXPECT_EQ(kDailyRewardArray.size(), 30u);
    const RewardEntry first = SplitReward(kDailyRewardArray[0]);
    EXPECT_EQ(first.type, kTickets);
    EXPECT_EQ(first.Amount(), 1);
    EXPECT_EQ(SplitReward("coins_150").Amount(), 150);
    EXPECT_EQ(SplitReward("gems_").Amount(), 0);
    EXPECT_EQ(SplitReward("gems_5x").Amount(), 0);
    EXPECT_EQ(SplitReward("stars").type, "stars");
    // Every day pays one of the three currencies, a positive amount.
    for (const char* entry : kDailyRewardArray) {
        const RewardEntry e = SplitReward(entry);
        EXPECT_TRUE(e.type == kGems || e.type == kCoins || e.type == kTickets) << entry;
        EXPECT_GT(e.Amount(), 0) << entry;
    }
}

}  // namespace
