#pragma once

namespace Services::PlatformSpecific::Android {

// Activates the first analytics back end once, when the application starts and before the first
// scene loads, with the application key and whether this is a fresh installation.
class AnalyticsActivator {
public:
    static void Activate();
    // True on the first launch of an installation: "HasBeenLaunchedBefore" was 0 or missing, and
    // is 1 from now on.
    static bool IsFirstLaunch();
    // True once the first back end has been activated in this process.
    static bool isAnalyticsReadyToUse() { return _isAnalyticsReadyToUse; }

private:
    static inline bool _isAnalyticsReadyToUse = false;
};

}  // namespace Services::PlatformSpecific::Android
