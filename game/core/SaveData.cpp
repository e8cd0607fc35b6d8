/*
 * Writes the system record as JSON and reads it back, driven by tables that pair a JSON name with
 * a pointer to an int member. ToJson walks the tables in turn and puts the two dates between them,
 * so the tables fix the file's layout. FromJson walks the same tables to fill a default record
 * through JsonRecordReader, then checks the day index.
 */
#include "game/core/SaveData.h"

#include "game/core/JsonRecordReader.h"

#include <nlohmann/json.hpp>

namespace {

using Int = std::int32_t SaveData::*;

// An int member is saved and loaded through its row in one of these tables. One added to the
// struct without a row would still compile but come back as its default.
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

}  // namespace

std::string SaveData::ToJson() const {
    // ordered_json keeps keys in insertion order; the plain json type would sort them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kIntsBeforeCollection) out[name] = this->*member;
    // An absent date is written as null instead of being left out, so the key is in the file
    // either way.
    out[kLastCollectionDate] = LastCollectionDate
                                   ? nlohmann::ordered_json(LastCollectionDate->ToRoundTripString())
                                   : nlohmann::ordered_json(nullptr);
    for (const auto& [name, member] : kIntsAfterCollection) out[name] = this->*member;
    out[kTimeWhenLostFocus] = TimeWhenLostFocus.ToRoundTripString();
    for (const auto& [name, member] : kIntsAfterFocus) out[name] = this->*member;
    return out.dump(kIndent);
}

std::optional<SaveData> SaveData::FromJson(std::string_view text, std::vector<std::string>* problems) {
    JsonRecordReader in(text);
    std::optional<SaveData> data;
    if (!in.IsBlank() && !in.IsUnreadable()) {
        // Starts from the defaults, so a member the reader leaves alone keeps its own:
        // BrawlerRequestInfo stays -1, not 0.
        data.emplace();
        for (const auto& [name, member] : kIntsBeforeCollection) in.Int32(name, (*data).*member);
        for (const auto& [name, member] : kIntsAfterCollection) in.Int32(name, (*data).*member);
        for (const auto& [name, member] : kIntsAfterFocus) in.Int32(name, (*data).*member);
        in.NullableDate(kLastCollectionDate, data->LastCollectionDate);
        in.Date(kTimeWhenLostFocus, data->TimeWhenLostFocus);
        // 29 is kept, while 30 and -1 both become 0. The note comes before the reset because it
        // quotes the old value.
        if (data->CurrentDayIndex < 0 || data->CurrentDayIndex >= kCalendarDays) {
            in.Note("CurrentDayIndex " + std::to_string(data->CurrentDayIndex) +
                    " is outside the calendar (0 to 29); it is 0 now");
            data->CurrentDayIndex = 0;
        }
    }
    if (problems != nullptr) problems->insert(problems->end(), in.Problems().begin(), in.Problems().end());
    return data;
}
