#pragma once

#include <string>
#include <string_view>

namespace game::analytics {

// Where the collector back end sends events and the key it sends them with. There is no
// configuration file: the key is a build constant unless the environment overrides it.
struct AnalyticsSettings {
    // The collector's address (ZV_ANALYTICS_URL); empty: events are not uploaded.
    std::string collectorUrl;
    // The application key (ZV_ANALYTICS_KEY), a GUID of 36 characters. Never logged.
    std::string applicationKey;

    static constexpr const char* kDefaultApplicationKey = "6f1c2a9e-3b7d-4e58-9a0c-2d4b8e7f1a35";

    // Invalid values are refused with a warning that does not repeat them (they may be secret).
    static AnalyticsSettings FromEnvironment();
    static bool IsGuid(std::string_view text);
};

}  // namespace game::analytics
