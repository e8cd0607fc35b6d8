#pragma once

#include "engine/core/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The 30-day reward calendar and the date rules of its streak.
namespace Assets::Scripts::DailyRewards {

// The reward types of a calendar entry.
inline constexpr const char* kGems = "gems";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kTickets = "tickets";  // no-ads tickets

// The calendar, fixed: day d pays entry d - 1, a type, "_" and an amount.
inline constexpr std::array<const char*, 30> kDailyRewardArray = {
    "tickets_1", "gems_5",  "coins_50", "gems_30", "coins_100", "gems_35",  "coins_150", "tickets_2",
    "coins_50",  "gems_10", "coins_50", "gems_40", "coins_100", "gems_45",  "coins_150", "tickets_3",
    "coins_50",  "gems_15", "coins_50", "gems_50", "coins_100", "gems_55",  "coins_150", "tickets_4",
    "coins_50",  "gems_20", "coins_50", "gems_60", "coins_100", "tickets_5"};

// One entry split at its first "_": "gems_5" is {"gems", "5"}; an entry without "_" is all type.
struct RewardEntry {
    std::string type;
    std::string amount;

    // The amount as a number; 0 when it is not a decimal integer.
    std::int32_t Amount() const;
};
RewardEntry SplitReward(std::string_view entry);

// Whole calendar days from the date of `from` to the date of `to`, both read in the player's
// zone: 23:59 to 00:01 the next morning is one day, and a night whose clocks went forward or back
// is still one day. Negative when `to` lies on an earlier date.
int CalendarDaysBetween(zv::DateTime from, zv::DateTime to);

// `time` in the player's zone: local values as they are, universal ones converted, unspecified
// ones (a date typed without a zone) taken as local.
zv::DateTime AsLocal(zv::DateTime time);

}  // namespace Assets::Scripts::DailyRewards
