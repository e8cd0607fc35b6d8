/*
 * Keeps one service instance, which announces the analytics two seconds after waking and passes
 * named events on to AnalyticsBackends.
 */
#include "game/analytics/AnalyticsService.h"

#include "game/analytics/AnalyticsActivator.h"
#include "game/analytics/AnalyticsBackends.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/patterns/KeepFirstAwake.h"

namespace Assets::Scripts::Services {

using game::analytics::AnalyticsBackends;

void AnalyticsService::Awake() {
    // A later copy must stop here, or it would schedule a second initialize event.
    if (!Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(_instance, *this)) return;
    Invoke([this] { InitializeAnalyticsEvent(); }, 2.0f);
}

void AnalyticsService::InitializeAnalyticsEvent() {
    // Checked once, with no retry.
    if (!::Services::PlatformSpecific::Android::AnalyticsActivator::isAnalyticsReadyToUse()) return;
    SendEventAnalytics(AnalyticsEvents::Initialize(game::analytics::CollectorUploader::kProductName));
}

void AnalyticsService::SendEventAnalytics(const std::string& eventInfo) {
    // Send remembers the name before either back end sees it, so a refused event is still listed.
    AnalyticsBackends::Get().Send(eventInfo);
}

const std::vector<std::string>& AnalyticsService::EventsSentThisRun() {
    return AnalyticsBackends::Get().SentThisRun();
}

}  // namespace Assets::Scripts::Services
