#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The promo codes of the game (assets/promo_codes.json), in their order: the last one is the code
// shown to every player and copied. Codes match whatever their letter case (ToLowerCase), and a
// code that has paid is remembered under its lower-case form as a preference key holding 1.
struct PromoCodeList {
    std::vector<std::string> codes;
    // The codes whose used-code keys the first start writes as 0, so each can pay once.
    std::vector<std::string> firstStartCodes;

    // Reads a code list; throws with the reason when the file is malformed, holds no code, or holds
    // an empty code or two codes that are the same in lower case.
    static PromoCodeList Load(const std::filesystem::path& path);
    // The game's list, read once; empty (logged) when it cannot be read, so no code pays.
    static const PromoCodeList& Get();

    // The preference key that remembers the code `code` as used.
    static std::string UsedKey(std::string_view code);
    // The used-code keys that the first start resets.
    std::vector<std::string> FirstStartKeys() const;
};
