/*
 * Activates the collector with settings from the environment and a queue file in the analytics
 * folder, then raises the flag that AnalyticsService checks before its initialize event. The
 * engine must already be running, since the back ends are one of its systems.
 */
#include "game/analytics/AnalyticsActivator.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsBackends.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/patterns/SingletonLifetime.h"

namespace Services::PlatformSpecific::Android {

using game::analytics::AnalyticsBackends;
using game::analytics::AnalyticsSettings;
using game::analytics::CollectorConfiguration;

bool AnalyticsActivator::IsFirstLaunch() {
    if (zv::Prefs::GetInt("HasBeenLaunchedBefore", 0) != 0) return false;
    zv::Prefs::SetInt("HasBeenLaunchedBefore", 1);
    return true;
}

void AnalyticsActivator::Activate() {
    if (_isAnalyticsReadyToUse) {
        zv::Log::Warning("[AnalyticsActivator::Activate] Analytics are already active");
        return;
    }
    const AnalyticsSettings settings = AnalyticsSettings::FromEnvironment();
    CollectorConfiguration configuration;
    configuration.applicationKey = settings.applicationKey;
    configuration.url = settings.collectorUrl;
    configuration.queueFile = AnalyticsBackends::Folder() / "queue.sqlite3";
    // IsFirstLaunch also writes the preference, so a second call would answer false. On a fresh
    // installation it returns true and this field becomes false.
    configuration.handleFirstActivationAsUpdate = !IsFirstLaunch();
    AnalyticsBackends::Get().Collector().Activate(configuration);
    // Set even when no address is configured and the collector stays inactive.
    _isAnalyticsReadyToUse = true;
    // The flag is static and would outlive the engine, making the next Activate return early.
    Ironleaf::DesignPatterns::Singletons::SingletonLifetime::ResetWithEngine(
        [] { _isAnalyticsReadyToUse = false; });
}

}  // namespace Services::PlatformSpecific::Android
