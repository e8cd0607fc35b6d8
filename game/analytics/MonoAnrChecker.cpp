/*
 * Ties a stall watchdog's start to the component's waking, and a test button's click handler to
 * its enabling and disabling.
 */
#include "game/analytics/MonoAnrChecker.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace QuillonSDK::Samples::AnrChecker::Common {

void MonoAnrChecker::Awake() {
    _anrChecker.emplace(_settings);
    _anrChecker->StartChecking();
}

void MonoAnrChecker::OnEnable() {
    if (!zv::Application::isDevelopment() || !_testAnrButton) return;
    _testAnrButton->gameObject()->SetActive(true);
    _testAnrButton->onClick.Add([this] { _anrChecker->GenerateTestAnr(); });
}

void MonoAnrChecker::OnDisable() {
    // Without this, each disable and enable cycle would leave one more handler on the button.
    if (_testAnrButton) _testAnrButton->onClick.Clear();
}

}  // namespace QuillonSDK::Samples::AnrChecker::Common
