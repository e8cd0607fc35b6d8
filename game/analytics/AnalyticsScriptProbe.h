#pragma once

#include "engine/automation/AutomationHooks.h"

namespace Assets::Scripts::Services {

// Answers a script's expect-event from the events the analytics service sent this run.
class AnalyticsScriptProbe : public zv::IAnalyticsProbe {
public:
    bool WasSent(std::string_view eventName) override;
};

}  // namespace Assets::Scripts::Services
