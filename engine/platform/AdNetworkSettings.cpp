/*
 * Fills the ad network's settings from environment variables and repairs invalid ones. One table
 * ties each setting to its variable and its permitted range, and both functions walk that table,
 * so reading and repairing apply the same limits. Each falls back field by field: a bad value
 * costs only its own setting, with a warning, and the rest stand.
 */
#include "engine/platform/AdNetworkSettings.h"

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zv {
namespace {

enum class Kind { Duration, Rate, Optional };

bool Valid(Kind kind, double v) {
    // Infinity would pass the Duration test and Optional accepts whatever reaches it, so
    // non-finite values are turned away before the kind is looked at.
    if (!std::isfinite(v)) return false;
    switch (kind) {
        case Kind::Duration:
            return v >= 0.0;
        case Kind::Rate:
            return v >= 0.0 && v <= 1.0;
        case Kind::Optional:
            return true;  // negative means "off"
    }
    return false;
}

struct Field {
    const char* variable;
    Kind kind;
    double AdNetworkSettings::*member;
};

// A setting without a row here is neither read from the environment nor validated. The variable
// name also labels the setting in the warnings of Validated.
constexpr Field kFields[] = {
    {"ZV_ADS_INITIALIZE_SECONDS", Kind::Duration, &AdNetworkSettings::initializeSeconds},
    {"ZV_ADS_LOAD_SECONDS", Kind::Duration, &AdNetworkSettings::loadSeconds},
    {"ZV_ADS_FILL_RATE", Kind::Rate, &AdNetworkSettings::fillRate},
    {"ZV_ADS_DISPLAY_FAILURE_RATE", Kind::Rate, &AdNetworkSettings::displayFailureRate},
    {"ZV_ADS_COUNTDOWN_SECONDS", Kind::Duration, &AdNetworkSettings::countdownSeconds},
    {"ZV_ADS_AUTOCLOSE_SECONDS", Kind::Optional, &AdNetworkSettings::autoCloseSeconds},
};

}  // namespace

AdNetworkSettings AdNetworkSettings::FromEnvironment() {
    AdNetworkSettings settings;
    for (const Field& f : kFields) {
        const char* raw = std::getenv(f.variable);
        // An empty variable counts as unset: the default stays, without a warning.
        if (raw == nullptr || *raw == '\0') continue;
        const std::string_view text = raw;
        double value = 0.0;
        const auto [end, ec] = FromChars(text.data(), text.data() + text.size(), value);
        // The number has to span the whole text: "2s" stops at the s and is refused, not read as
        // 2.
        if (ec != std::errc() || end != text.data() + text.size() || !Valid(f.kind, value)) {
            Log::Warning("[AdNetworkSettings::FromEnvironment] {}='{}' is not a valid value; keeping {}",
                         f.variable, text, settings.*f.member);
            continue;
        }
        settings.*f.member = value;
    }
    return settings;
}

AdNetworkSettings AdNetworkSettings::Validated() const {
    const AdNetworkSettings defaults;
    AdNetworkSettings out = *this;
    // With loadSeconds -2 and fillRate 0.5, the copy gets 1.5 for the first and keeps the second.
    for (const Field& f : kFields) {
        if (Valid(f.kind, out.*f.member)) continue;
        Log::Warning("[AdNetworkSettings::Validated] {} {} is not valid; using {}", f.variable, out.*f.member,
                     defaults.*f.member);
        out.*f.member = defaults.*f.member;
    }
    return out;
}

}  // namespace zv
