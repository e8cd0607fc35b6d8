#include "game/core/SaveUserData.h"

#include "game/core/JsonFields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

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

template <typename Table>
void WriteInts(nlohmann::ordered_json& out, const SaveUserData& data, const Table& table) {
    for (const auto& [name, member] : table) out[name] = data.*member;
}

template <typename Table>
void ReadInts(const nlohmann::json& in, SaveUserData& data, const Table& table) {
    for (const auto& [name, member] : table) JsonFields::ReadInt32(in, name, data.*member);
}

const nlohmann::json* ArrayMember(const nlohmann::json& in, const char* name) {
    if (!JsonFields::Has(in, name)) return nullptr;
    const nlohmann::json& value = in.at(name);
    if (!value.is_array()) throw std::runtime_error(std::string("Value of ") + name + " is not an array");
    return &value;
}

}  // namespace

std::string SaveUserData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteInts(out, *this, kIntsBeforeBrawlers);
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

std::optional<SaveUserData> SaveUserData::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> in = JsonFields::ParseObject(text);
    if (!in) return std::nullopt;
    SaveUserData data;
    ReadInts(*in, data, kIntsBeforeBrawlers);
    ReadInts(*in, data, kIntsBeforeNickname);
    ReadInts(*in, data, kIntsAfterNickname);
    if (JsonFields::Has(*in, "Nickname")) data.Nickname = in->at("Nickname").get<std::string>();
    if (const nlohmann::json* flags = ArrayMember(*in, "BrawlersArray")) {
        for (const auto& flag : *flags) data.BrawlersArray.push_back(flag.get<bool>());
    }
    if (const nlohmann::json* counters = ArrayMember(*in, "ViewedAds")) {
        for (const auto& counter : *counters)
            data.ViewedAds.push_back(JsonFields::ToInt32(counter, "ViewedAds"));
    }
    return data;
}

}  // namespace Assets::Scripts::Services
