#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnrChecker.h"
#include "game/analytics/CheckerSettings.h"

#include <optional>

namespace QuillonSDK::Samples::AnrChecker::Common {

// Starts the stall watchdog when its scene wakes; in a development run it also shows a button
// that provokes a test stall.
class MonoAnrChecker : public zv::Component {
public:
    // Scene data.
    zv::Ref<zv::Button> _testAnrButton;
    Module::AnrChecker::CheckerSettings _settings;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Module::AnrChecker::AnrChecker> _anrChecker;
};

}  // namespace QuillonSDK::Samples::AnrChecker::Common
