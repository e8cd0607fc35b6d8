/*
 * Reads the collector's address and key from the environment and replaces unusable values, so
 * callers get an empty or http(s) address and a key that is never empty.
 */
#include "game/analytics/AnalyticsSettings.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cstdlib>

namespace game::analytics {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // A missing variable becomes an empty string, because building a std::string from null is
    // undefined.
    return value != nullptr ? value : "";
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case. The cast keeps
        // bytes above 127 from reaching tolower as negative values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool AnalyticsSettings::IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

AnalyticsSettings AnalyticsSettings::FromEnvironment() {
    AnalyticsSettings settings{Env("ZV_ANALYTICS_URL"), Env("ZV_ANALYTICS_KEY")};
    if (!settings.collectorUrl.empty() && !StartsWithNoCase(settings.collectorUrl, "http://") &&
        !StartsWithNoCase(settings.collectorUrl, "https://")) {
        zv::Log::Warning(
            "[AnalyticsSettings] ZV_ANALYTICS_URL is not an http or https address; events are not uploaded");
        // An empty address keeps CollectorUploader inactive.
        settings.collectorUrl.clear();
    }
    if (settings.applicationKey.empty()) {
        settings.applicationKey = kDefaultApplicationKey;
    } else if (!IsGuid(settings.applicationKey)) {
        zv::Log::Warning(
            "[AnalyticsSettings] ZV_ANALYTICS_KEY is not a 36-character GUID; the built-in key is used");
        settings.applicationKey = kDefaultApplicationKey;
    }
    return settings;
}

}  // namespace game::analytics
