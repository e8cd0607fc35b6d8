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
    // The record of a save file's bytes (with or without BOM), member by member (JsonRecordReader):
    // a bad member keeps its default. nullopt when the text holds no record (empty, white space,
    // null) or none could be read. Each repair, or the reason nothing could be read, is added to
    // `problems`.
    static std::optional<SaveUserData> FromJson(std::string_view text,
                                                std::vector<std::string>* problems = nullptr);

    // Brings values that no play can produce back into their ranges, one line in `problems` for
    // each: counts below zero become 0, the pass level is 0 to 20, the age answer, the first-start
    // state and the shop flag take their known values, and a current brawler outside the catalogue
    // (slots 0 to brawlersCount - 1, custom brawlers -1 to -10) becomes the starting brawler.
    void Repair(std::int32_t brawlersCount, std::vector<std::string>& problems);

    bool operator==(const SaveUserData&) const = default;
};

}  // namespace Assets::Scripts::Services
