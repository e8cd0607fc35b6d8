/*
 * Checks the text of event names built from a prefix and a value, comparing each helper's result
 * with the exact string expected.
 */
#include "game/analytics/AnalyticsEvents.h"

#include <gtest/gtest.h>

namespace Assets::Scripts::Services {
namespace {

namespace E = AnalyticsEvents;

// Play time is cut to whole minutes, not rounded: 59 seconds give 0 and 61 give 1. The mini game
// prefixes bring their own underscore, so "Zorbpong_" with 120 becomes "Zorbpong_monet: 120".
TEST(AnalyticsEvents, NumbersAreWrittenIntoTheNames) {
    const std::pair<std::string, const char*> cases[] = {
        {E::MiniGameTime("Zorbjump_", 59.0f), "Zorbjump_time: 0 minutes"},
        {E::MiniGameTime("Zorbjump_", 61.0f), "Zorbjump_time: 1 minutes"},
        {E::MiniGameTime("Vimobird_", 600.0f), "Vimobird_time: 10 minutes"},
        {E::MiniGameGems("Zorberun_", 7), "Zorberun_gems: 7"},
        {E::MiniGameMonet("Zorbpong_", 120), "Zorbpong_monet: 120"},
        {E::MiniGameLose("Vimuman_"), "Vimuman_lose"},
        {E::MiniGamePlay("Zorbpong_"), "Zorbpong_play"},
        {E::DailyAwardDay(1), "dailyaward_day1"},
        {E::DailyAwardDay(2), "dailyaward_day2"},
        {E::DrawerIsOpen("epic"), "drawerisopen_epic"},
        {E::AdForGems(310), "ad_for_gems_310"},
        {E::TicketsForGems(70), "tickets_for_gems_70"},
        {E::Initialize("zvcollector"), "zvcollector_initialize"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

}  // namespace
}  // namespace Assets::Scripts::Services
