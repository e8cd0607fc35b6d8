/*
 * Splits calendar entries into type and amount and measures the distance between dates in whole
 * days; both dates go through AsLocal first, so they are compared in one zone.
 */
#include "game/rewards/DailyRewardCalendar.h"

#include <charconv>

namespace Assets::Scripts::DailyRewards {

std::int32_t RewardEntry::Amount() const {
    std::int32_t value = 0;
    const char* end = amount.data() + amount.size();
    const auto [stop, error] = std::from_chars(amount.data(), end, value);
    // The whole text must parse: "5" gives 5, while "5x", an empty amount or a number too big for
    // 32 bits gives 0.
    return error == std::errc() && stop == end ? value : 0;
}

RewardEntry SplitReward(std::string_view entry) {
    const size_t cut = entry.find('_');
    if (cut == std::string_view::npos) return {std::string(entry), {}};
    return {std::string(entry.substr(0, cut)), std::string(entry.substr(cut + 1))};
}

zv::DateTime AsLocal(zv::DateTime time) {
    switch (time.Kind()) {
        case zv::DateTimeKind::Utc:
            return time.ToLocalTime();
        case zv::DateTimeKind::Unspecified:
            // Keeps the ticks and changes only the kind, so the clock reading stays the same.
            return zv::DateTime::FromTicks(time.Ticks(), zv::DateTimeKind::Local);
        default:
            return time;
    }
}

int CalendarDaysBetween(zv::DateTime from, zv::DateTime to) {
    // Local values count wall-clock ticks, so the dates' difference is whole days.
    return static_cast<int>((AsLocal(to).Date() - AsLocal(from).Date()).Ticks() / zv::TimeSpan::TicksPerDay);
}

}  // namespace Assets::Scripts::DailyRewards
