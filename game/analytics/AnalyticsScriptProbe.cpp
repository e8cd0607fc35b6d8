/*
 * Searches this run's sent events for an exact, case-sensitive match of the whole name, so a
 * prefix does not count.
 */
#include "game/analytics/AnalyticsScriptProbe.h"

#include "game/analytics/AnalyticsService.h"

#include <algorithm>

namespace Assets::Scripts::Services {

bool AnalyticsScriptProbe::WasSent(std::string_view eventName) {
    const auto& sent = AnalyticsService::EventsSentThisRun();
    return std::find(sent.begin(), sent.end(), eventName) != sent.end();
}

}  // namespace Assets::Scripts::Services
