/*
 * Parses save text into a JSON object and reads checked 32-bit integers from it. ReadInt32 assigns
 * only after ToInt32 has returned, so a value that throws leaves the caller's variable unchanged.
 */
#include "game/core/JsonFields.h"

#include <limits>
#include <stdexcept>
#include <string>

std::optional<nlohmann::json> JsonFields::ParseObject(std::string_view text) {
    // Tested before parsing, because the parser throws on empty text.
    if (IsBlank(text)) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text);
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) throw std::runtime_error("JSON must represent an object type.");
    return value;
}

bool JsonFields::Has(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && !it->is_null();
}

void JsonFields::ReadInt32(const nlohmann::json& object, const char* name, std::int32_t& out) {
    if (Has(object, name)) out = ToInt32(object.at(name), name);
}

std::int32_t JsonFields::ToInt32(const nlohmann::json& value, const char* name) {
    using Limits = std::numeric_limits<std::int32_t>;
    // A number written with a fraction is refused even when it is whole, such as 3.0.
    if (!value.is_number_integer())
        throw std::runtime_error(std::string("Value of ") + name + " is not an integer: " + value.dump());
    // Unsigned values are compared as unsigned: read as a signed 64-bit number,
    // 18446744073709551615 would become -1 and pass the range test.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
            : value.get<std::int64_t>() >= Limits::min() && value.get<std::int64_t>() <= Limits::max();
    if (!inRange)
        throw std::runtime_error(std::string("Value of ") + name +
                                 " is out of the 32-bit range: " + value.dump());
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

bool JsonFields::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}
