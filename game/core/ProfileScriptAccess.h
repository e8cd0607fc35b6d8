#pragma once

#include "engine/automation/AutomationHooks.h"

namespace Assets::Scripts::Services {

// Lets automation scripts read and change the player's profile by property name
// ("Gems", "BrawlersArray[9]", "Nickname"), always through DataService's own operations.
class ProfileScriptAccess : public zv::IProfileAccess {
public:
    std::optional<std::string> Get(const zv::ProfileProperty& property, std::string& error) override;
    bool Set(const zv::ProfileProperty& property, std::string_view value, std::string& error) override;
};

}  // namespace Assets::Scripts::Services
