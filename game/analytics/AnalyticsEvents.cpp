/*
 * Formats a value into fixed text to make the event names that vary. The result is the whole
 * event, so changing a letter, space or colon here makes a different event for the journal, the
 * collector and expect-event.
 */
#include "game/analytics/AnalyticsEvents.h"

#include <fmt/format.h>

namespace Assets::Scripts::Services::AnalyticsEvents {

std::string MiniGamePlay(std::string_view prefix) {
    return fmt::format("{}play", prefix);
}
std::string MiniGameLose(std::string_view prefix) {
    return fmt::format("{}lose", prefix);
}

std::string MiniGameTime(std::string_view prefix, float seconds) {
    // The cast drops the fraction: 119 seconds is 1.98 and gives "1 minutes", and 59 seconds gives
    // "0 minutes".
    return fmt::format("{}time: {} minutes", prefix, static_cast<int>(seconds / 60.0f));
}

std::string MiniGameGems(std::string_view prefix, int gems) {
    // With the prefix "x_" and 5 gems the name is "x_gems: 5".
    return fmt::format("{}gems: {}", prefix, gems);
}
std::string MiniGameMonet(std::string_view prefix, int coins) {
    return fmt::format("{}monet: {}", prefix, coins);
}
std::string DailyAwardDay(int day) {
    return fmt::format("dailyaward_day{}", day);
}
std::string DrawerIsOpen(std::string_view boxCode) {
    return fmt::format("drawerisopen_{}", boxCode);
}
std::string AdForGems(int gems) {
    return fmt::format("ad_for_gems_{}", gems);
}
std::string TicketsForGems(int gems) {
    return fmt::format("tickets_for_gems_{}", gems);
}
std::string Initialize(std::string_view productName) {
    return fmt::format("{}_initialize", productName);
}

}  // namespace Assets::Scripts::Services::AnalyticsEvents
