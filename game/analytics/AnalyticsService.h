#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Services {

// Reports what the player does as plain named events (AnalyticsEvents) to both analytics back
// ends. One service lives from the first scene that holds it until the application ends; a copy
// in a later scene destroys its object. Main thread only.
class AnalyticsService : public zv::Component {
public:
    static AnalyticsService* Instance() { return _instance.Get(); }

    // Passes the name unchanged to the first back end, then to the second.
    void SendEventAnalytics(const std::string& eventInfo);

    // Every event sent this run, in order.
    static const std::vector<std::string>& EventsSentThisRun();

    void Awake() override;

private:
    void InitializeAnalyticsEvent();

    static inline zv::Ref<AnalyticsService> _instance;
};

}  // namespace Assets::Scripts::Services
