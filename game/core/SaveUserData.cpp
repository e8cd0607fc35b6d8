/*
 * Converts the player profile to and from JSON and puts impossible values right, in two separate
 * steps. FromJson fills a default record from the member tables and deals with members that cannot
 * be read, but does not check ranges. Repair does that afterwards, because it needs the catalogue
 * size from the caller. The steps are linked by Authorization: FromJson may leave it at -1, a
 * marker that Repair must resolve before the record is used.
 */
#include "game/core/SaveUserData.h"

#include "game/cases/BrawlerIds.h"
#include "game/core/JsonRecordReader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Assets::Scripts::Services {
namespace {

using Int = std::int32_t SaveUserData::*;

// The int members in file order, split where the two arrays and the nickname sit between them.
constexpr std::pair<const char*, Int> kIntsBeforeBrawlers[] = {
    {"TotalNumberOfOpenCases", &SaveUserData::TotalNumberOfOpenCases},
    {"Gems", &SaveUserData::Gems},
    {"TotalNumberOfGems", &SaveUserData::TotalNumberOfGems},
    {"Coins", &SaveUserData::Coins},
    {"TotalNumberOfCoins", &SaveUserData::TotalNumberOfCoins},
    {"NumberOfAdsViewed", &SaveUserData::NumberOfAdsViewed},
    {"NoAdsTickets", &SaveUserData::NoAdsTickets},
};
// Written between BrawlersArray and Nickname. Moving a row to another table changes its place in
// the file but not how it is read back.
constexpr std::pair<const char*, Int> kIntsBeforeNickname[] = {
    {"TotalNumberOfFighters", &SaveUserData::TotalNumberOfFighters},
    {"CurrentBrawler", &SaveUserData::CurrentBrawler},
};
constexpr std::pair<const char*, Int> kIntsAfterNickname[] = {
    {"SelectedAvatar", &SaveUserData::SelectedAvatar},
    {"HasEnteredShop", &SaveUserData::HasEnteredShop},
    {"ZorbPassLevel", &SaveUserData::ZorbPassLevel},
    {"Authorization", &SaveUserData::Authorization},
    {"Age", &SaveUserData::Age},
};
constexpr int kIndent = 4;

// A template so that the tables, arrays of different lengths, arrive by reference with their size
// and work in a range-based for.
template <typename Table>
void WriteInts(nlohmann::ordered_json& out, const SaveUserData& data, const Table& table) {
    for (const auto& [name, member] : table) out[name] = data.*member;
}

template <typename Table>
void ReadInts(JsonRecordReader& in, SaveUserData& data, const Table& table) {
    for (const auto& [name, member] : table) in.Int32(name, data.*member);
}

// A value that no play can produce takes `below` or `above`.
struct Range {
    // Both limits are inclusive. `below` and `above` are separate from them because a value past
    // the end need not land on the nearest limit.
    const char* name;
    Int member;
    std::int32_t min;
    std::int32_t max;
    std::int32_t below;
    std::int32_t above;
};
// As an upper limit this never triggers, so the counts are in effect checked against zero alone.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMaxPassLevel = 20;
constexpr std::int32_t kRegistered = 2;
constexpr std::int32_t kUnreadable = -1;  // the first-start state once a nickname was entered
// Examples: Gems -5 becomes 0, ZorbPassLevel 25 becomes 20, and Age 7 becomes 0, not 2.
// CurrentBrawler and Authorization are missing here because their replacements depend on more than
// the value itself; Repair handles them below.
constexpr Range kRanges[] = {
    {"TotalNumberOfOpenCases", &SaveUserData::TotalNumberOfOpenCases, 0, kMax, 0, kMax},
    {"Gems", &SaveUserData::Gems, 0, kMax, 0, kMax},
    {"TotalNumberOfGems", &SaveUserData::TotalNumberOfGems, 0, kMax, 0, kMax},
    {"Coins", &SaveUserData::Coins, 0, kMax, 0, kMax},
    {"TotalNumberOfCoins", &SaveUserData::TotalNumberOfCoins, 0, kMax, 0, kMax},
    {"NumberOfAdsViewed", &SaveUserData::NumberOfAdsViewed, 0, kMax, 0, kMax},
    {"NoAdsTickets", &SaveUserData::NoAdsTickets, 0, kMax, 0, kMax},
    {"TotalNumberOfFighters", &SaveUserData::TotalNumberOfFighters, 0, kMax, 0, kMax},
    {"ZorbPassLevel", &SaveUserData::ZorbPassLevel, 0, kMaxPassLevel, 0, kMaxPassLevel},
    {"Age", &SaveUserData::Age, 0, 2, 0, 0},  // asked again
};

std::string OutOfRange(const std::string& name, std::int32_t was, std::int32_t now) {
    return name + " " + std::to_string(was) + " is out of its range; it is " + std::to_string(now) + " now";
}

}  // namespace

std::string SaveUserData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteInts(out, *this, kIntsBeforeBrawlers);
    // Creates the array before the loop so that an empty list is written as []; without this line
    // the key would be missing.
    out["BrawlersArray"] = nlohmann::ordered_json::array();
    for (const bool owned : BrawlersArray) out["BrawlersArray"].push_back(owned);
    WriteInts(out, *this, kIntsBeforeNickname);
    out["Nickname"] = Nickname;
    WriteInts(out, *this, kIntsAfterNickname);
    out["ViewedAds"] = ViewedAds;
    // Text that is not valid UTF-8 is written with replacement characters rather than failing
    // every save from then on.
    return out.dump(kIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveUserData> SaveUserData::FromJson(std::string_view text,
                                                   std::vector<std::string>* problems) {
    JsonRecordReader in(text);
    std::optional<SaveUserData> data;
    if (!in.IsBlank() && !in.IsUnreadable()) {
        data.emplace();
        ReadInts(in, *data, kIntsBeforeBrawlers);
        ReadInts(in, *data, kIntsBeforeNickname);
        ReadInts(in, *data, kIntsAfterNickname);
        // A rejected member would otherwise keep its default 0, which Repair accepts as a valid
        // state. With -1 it falls outside 0 to 2 and the nickname gets to decide.
        if (!in.Readable("Authorization")) data->Authorization = kUnreadable;  // Repair decides
        in.Text("Nickname", data->Nickname);
        in.Bools("BrawlersArray", data->BrawlersArray);
        in.Int32s("ViewedAds", data->ViewedAds);
    }
    // Appended last, after the reads that add to the list, and behind whatever the caller already
    // had in it.
    if (problems != nullptr) problems->insert(problems->end(), in.Problems().begin(), in.Problems().end());
    return data;
}

void SaveUserData::Repair(std::int32_t brawlersCount, std::vector<std::string>& problems) {
    for (const Range& r : kRanges) {
        // A reference into this record, so the assignment at the end of the loop body changes the
        // member itself.
        std::int32_t& value = this->*r.member;
        if (value >= r.min && value <= r.max) continue;
        // A level past the end is a finished pass; other values out of range mean nothing.
        const std::int32_t now = value < r.min ? r.below : r.above;
        problems.push_back(OutOfRange(r.name, value, now));
        value = now;
    }
    // Negative entries are set to 0 in place, not removed, so the others keep their index.
    for (size_t i = 0; i < ViewedAds.size(); ++i) {
        if (ViewedAds[i] >= 0) continue;
        problems.push_back(OutOfRange("ViewedAds[" + std::to_string(i) + "]", ViewedAds[i], 0));
        ViewedAds[i] = 0;
    }
    // A first-start state that cannot be read must not send a registered player through the first
    // start again (which writes every default anew); a nickname is entered only by registering.
    if (Authorization < 0 || Authorization > kRegistered) {
        // With a nickname, -1 or 7 becomes 2; without one, 0. A stored 0 is in range and stays,
        // even beside a nickname.
        const std::int32_t now = Nickname.empty() ? 0 : kRegistered;
        problems.push_back(OutOfRange("Authorization", Authorization, now));
        Authorization = now;
    }
    // The sign is tested first, so the custom index is worked out for negative ids alone. One past
    // the last custom brawler fails here and, being negative, fails the slot test too.
    const bool custom = CurrentBrawler < 0 && BrawlerIds::IsCustom(CurrentBrawler) &&
                        BrawlerIds::CustomIndex(CurrentBrawler) < BrawlerIds::kCustomBrawlerCount;
    // A count of 0 or less turns the upper limit off, and any id from 0 up is kept. With a count
    // of 40, 39 stays and 40 is replaced.
    const bool slot = CurrentBrawler >= 0 && (brawlersCount <= 0 || CurrentBrawler < brawlersCount);
    if (!custom && !slot) {
        // Reported before the assignment, since the line quotes the old id next to the new one.
        problems.push_back(OutOfRange("CurrentBrawler", CurrentBrawler, BrawlerIds::kStartingBrawler));
        CurrentBrawler = BrawlerIds::kStartingBrawler;
    }
}

}  // namespace Assets::Scripts::Services
