#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Shared reading rules of the save files: unknown members are ignored, missing or null members
// keep their defaults, and a member of the wrong type makes the whole text invalid (it throws,
// like a parse error). Include only from the few sources that read or write JSON.
class JsonFields {
public:
    // The top-level object; nullopt for empty or white-space text and for the literal null.
    // Anything else that is not a JSON object throws.
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
    // True when the member exists and is not null.
    static bool Has(const nlohmann::json& object, const char* name);
    static void ReadInt32(const nlohmann::json& object, const char* name, std::int32_t& out);
    // A number as an int32; anything else throws.
    static std::int32_t ToInt32(const nlohmann::json& value, const char* name);
    static bool IsBlank(std::string_view text);
};
