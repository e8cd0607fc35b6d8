/*
 * Translates the game's checker settings into the engine's watchdog settings and forwards start,
 * stop and test-stall calls to it, logging each one first.
 */
#include "game/analytics/AnrChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/StallWatchdog.h"

namespace QuillonSDK::Module::AnrChecker {

AnrChecker::AnrChecker() : AnrChecker(CheckerSettings{}) {}

// Needs a running engine, whose watchdog system is looked up here. The pointer does not own it, so
// this handle must not be used after that engine is gone.
AnrChecker::AnrChecker(const CheckerSettings& settings)
    : _settings(settings), _anrChecker(&zv::Engine::Current().System<zv::StallWatchdog>()) {}

void AnrChecker::StartChecking() {
    Announce(AnrCheckerStartMethodName);
    // The settings were copied at construction, so later changes to the caller's object have no
    // effect here.
    _anrChecker->Start(zv::StallWatchdogSettings{
        .checkIntervalMs = _settings.CheckInterval,
        .checkTimeoutMs = _settings.CheckTimeout,
        .healthCheckTimeoutMs = _settings.HealthCheckTimeout,
        .debugLog = _settings.LogLevel == LogLevel::Debug,
        .autoKill = _settings.UseAutoKilling,
    });
}

void AnrChecker::StopChecking() {
    Announce(AnrCheckerStopMethodName);
    _anrChecker->Stop();
}

void AnrChecker::GenerateTestAnr() {
    Announce(AnrCheckerGenerateAnrMethodName);
    _anrChecker->GenerateTestStall();
}

void AnrChecker::Announce(const char* method) {
    zv::Log::Info("[AnrChecker] {}.{}", AnrCheckerClassName, method);
}

}  // namespace QuillonSDK::Module::AnrChecker
