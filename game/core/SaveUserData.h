#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Services {

// The player profile as "game_user_data.json" holds it; the members are the file's members, in
// the file's order.
struct SaveUserData {
    std::int32_t TotalNumberOfOpenCases = 0;
    std::int32_t Gems = 0;
    std::int32_t TotalNumberOfGems = 0;
    std::int32_t Coins = 0;
    std::int32_t TotalNumberOfCoins = 0;
    std::int32_t NumberOfAdsViewed = 0;
    std::int32_t NoAdsTickets = 0;
    std::vector<bool> BrawlersArray;
    std::int32_t TotalNumberOfFighters = 0;
    std::int32_t CurrentBrawler = 0;
    std::string Nickname;  // a null or missing nickname reads as empty text
    std::int32_t SelectedAvatar = 0;
    std::int32_t HasEnteredShop = 0;
    std::int32_t ZorbPassLevel = 0;
    std::int32_t Authorization = 0;
    std::int32_t Age = 0;
    std::vector<std::int32_t> ViewedAds;

    // Pretty-printed JSON (four spaces, one member and one array element per line), no BOM.
    std::string ToJson() const;
    // nullopt when the text holds no record (empty, white space, or null); throws when it is not
    // a JSON object of this shape.
    static std::optional<SaveUserData> FromJson(std::string_view text);
};

}  // namespace Assets::Scripts::Services
