#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Packs a bool array or a text array into one preference-store text value and back.
// Bool arrays: Base64 of [2, count (int32, little-endian), flags packed eight to a byte, bit 0
// first]. Text arrays: Base64 of [3, length of each entry in characters], then "|", then the
// entries one after another. Damaged or foreign values log an error and read as empty arrays;
// text that is not Base64 at all throws std::invalid_argument to the caller.
class PreferenceArrays {
public:
    static void SetBoolArray(const std::string& key, const std::vector<bool>& array);
    static std::vector<bool> GetBoolArray(const std::string& key);
    // The same, telling damage apart: nullopt when a stored value is not a whole bool array (not
    // Base64 included; each logged as above); an empty array when the key is missing.
    static std::optional<std::vector<bool>> ReadBoolArray(const std::string& key);

    // Stores nothing (and logs why) when an entry is absent or longer than 255 characters.
    static void SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& array);
    static void SetStringArray(const std::string& key, const std::vector<std::string>& array);
    static std::vector<std::string> GetStringArray(const std::string& key);

    // The stored forms themselves, for the store-backed operations above and for tests. `key`
    // only names the value in log lines. The decoders throw std::invalid_argument for text that is
    // not Base64; EncodeStringArray gives nullopt (logged) where SetStringArray stores nothing.
    static std::string EncodeBoolArray(const std::vector<bool>& array);
    static std::optional<std::vector<bool>> DecodeBoolArray(const std::string& key, std::string_view value);
    static std::optional<std::string> EncodeStringArray(const std::string& key,
                                                        const std::vector<std::optional<std::string>>& array);
    static std::vector<std::string> DecodeStringArray(const std::string& key, std::string_view value);

    static constexpr size_t kMaxEntryLength = 255;
};
