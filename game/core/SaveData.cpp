#include "game/core/SaveData.h"

#include "game/core/JsonFields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using Int = std::int32_t SaveData::*;

constexpr std::pair<const char*, Int> kIntsBeforeCollection[] = {
    {"SkipAdsTicket", &SaveData::SkipAdsTicket},
    {"Bread", &SaveData::Bread},
    {"King", &SaveData::King},
    {"Friends", &SaveData::Friends},
    {"CurrentDayIndex", &SaveData::CurrentDayIndex},
};
constexpr std::pair<const char*, Int> kIntsAfterCollection[] = {
    {"RewardPending", &SaveData::RewardPending},
    {"IsFirstIniNicknameAndAge", &SaveData::IsFirstIniNicknameAndAge},
    {"BreadClicksCount", &SaveData::BreadClicksCount},
    {"BackToMenuCount", &SaveData::BackToMenuCount},
    {"RepeatGameCount", &SaveData::RepeatGameCount},
    {"GameStartCounter", &SaveData::GameStartCounter},
    {"FirstTimeDailyReward", &SaveData::FirstTimeDailyReward},
    {"WasPlayerProfileMenuFirstTimeOpened", &SaveData::WasPlayerProfileMenuFirstTimeOpened},
    {"WasShopMenuFirstTimeOpened", &SaveData::WasShopMenuFirstTimeOpened},
    {"WasFightersMenuFirstTimeOpened", &SaveData::WasFightersMenuFirstTimeOpened},
};
constexpr std::pair<const char*, Int> kIntsAfterFocus[] = {
    {"BrawlerRequestInfo", &SaveData::BrawlerRequestInfo},
    {"BrawlerTypeRequestInfo", &SaveData::BrawlerTypeRequestInfo},
};
constexpr const char* kLastCollectionDate = "LastCollectionDate";
constexpr const char* kTimeWhenLostFocus = "TimeWhenLostFocus";
constexpr int kIndent = 2;

zv::DateTime ReadDate(const nlohmann::json& value, const char* name) {
    if (value.is_string()) {
        if (const auto date = zv::DateTime::ParseRoundTrip(value.get<std::string>())) return *date;
    }
    throw std::runtime_error(std::string("Value of ") + name + " is not a date and time: " + value.dump());
}

}  // namespace

std::string SaveData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kIntsBeforeCollection) out[name] = this->*member;
    out[kLastCollectionDate] = LastCollectionDate
                                   ? nlohmann::ordered_json(LastCollectionDate->ToRoundTripString())
                                   : nlohmann::ordered_json(nullptr);
    for (const auto& [name, member] : kIntsAfterCollection) out[name] = this->*member;
    out[kTimeWhenLostFocus] = TimeWhenLostFocus.ToRoundTripString();
    for (const auto& [name, member] : kIntsAfterFocus) out[name] = this->*member;
    return out.dump(kIndent);
}

std::optional<SaveData> SaveData::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> in = JsonFields::ParseObject(text);
    if (!in) return std::nullopt;
    SaveData data;
    for (const auto& [name, member] : kIntsBeforeCollection) JsonFields::ReadInt32(*in, name, data.*member);
    for (const auto& [name, member] : kIntsAfterCollection) JsonFields::ReadInt32(*in, name, data.*member);
    for (const auto& [name, member] : kIntsAfterFocus) JsonFields::ReadInt32(*in, name, data.*member);
    if (JsonFields::Has(*in, kLastCollectionDate))
        data.LastCollectionDate = ReadDate(in->at(kLastCollectionDate), kLastCollectionDate);
    if (JsonFields::Has(*in, kTimeWhenLostFocus))
        data.TimeWhenLostFocus = ReadDate(in->at(kTimeWhenLostFocus), kTimeWhenLostFocus);
    return data;
}
