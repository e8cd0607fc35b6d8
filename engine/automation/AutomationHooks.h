#pragma once

#include "engine/core/EngineSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A property of the player's profile as scripts name it: "Gems", or "BrawlersArray[9]".
struct ProfileProperty {
    std::string name;
    std::optional<int> index;

    // Nullopt for a malformed name ("A[", "A[x]", "[1]").
    static std::optional<ProfileProperty> Parse(std::string_view text);
};

// Reads and writes profile properties as text ("true", "12", a nickname). The game installs it;
// the engine knows nothing of the profile.
class IProfileAccess {
public:
    virtual ~IProfileAccess() = default;
    // The value as text, or nullopt with the reason in `error` (no such property, index out of range).
    virtual std::optional<std::string> Get(const ProfileProperty& property, std::string& error) = 0;
    // False with the reason in `error` when the property or the value is not accepted.
    virtual bool Set(const ProfileProperty& property, std::string_view value, std::string& error) = 0;
};

// Tells whether an analytics event was sent during this run. The game installs it.
class IAnalyticsProbe {
public:
    virtual ~IAnalyticsProbe() = default;
    virtual bool WasSent(std::string_view eventName) = 0;
};

// Where the game plugs its profile and analytics into the script commands (expect-profile,
// set-profile, expect-event, expect-no-event); without them those commands fail as not available.
class AutomationHooks : public EngineSystem {
public:
    static AutomationHooks& Get();

    void SetProfileAccess(std::shared_ptr<IProfileAccess> access) { profile_ = std::move(access); }
    IProfileAccess* profile() const { return profile_.get(); }
    void SetAnalyticsProbe(std::shared_ptr<IAnalyticsProbe> probe) { analytics_ = std::move(probe); }
    IAnalyticsProbe* analytics() const { return analytics_.get(); }

private:
    std::shared_ptr<IProfileAccess> profile_;
    std::shared_ptr<IAnalyticsProbe> analytics_;
};

}  // namespace zv
