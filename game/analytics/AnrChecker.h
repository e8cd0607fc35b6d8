#pragma once

#include "game/analytics/CheckerSettings.h"

namespace zv {
class StallWatchdog;
}

namespace QuillonSDK::Module::AnrChecker {

// The game's handle on the native stall watchdog. The watchdog itself belongs to the engine and
// runs until the process ends, whatever happens to this handle.
class AnrChecker {
public:
    static constexpr const char* AnrCheckerClassName = "com.quillon.anrchecker.AnrChecker";
    static constexpr const char* AnrCheckerStartMethodName = "start";
    static constexpr const char* AnrCheckerStopMethodName = "stop";
    static constexpr const char* AnrCheckerGenerateAnrMethodName = "generateTestANR";

    AnrChecker();
    explicit AnrChecker(const CheckerSettings& settings);

    void StartChecking();
    void StopChecking();
    void GenerateTestAnr();

private:
    static void Announce(const char* method);

    CheckerSettings _settings;
    zv::StallWatchdog* _anrChecker;
};

}  // namespace QuillonSDK::Module::AnrChecker
