#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The system record kept in "game_system_data.json": the daily-reward calendar's state, reserved
// counters that are carried through unchanged, and the saved case request. Member order is the
// file's order.
struct SaveData {
    std::int32_t SkipAdsTicket = 0;
    std::int32_t Bread = 0;
    std::int32_t King = 0;
    std::int32_t Friends = 0;
    std::int32_t CurrentDayIndex = 0;  // the next daily reward to collect, from 0
    std::optional<zv::DateTime> LastCollectionDate;
    std::int32_t RewardPending = 0;  // 1 from building the reward panel until collection
    std::int32_t IsFirstIniNicknameAndAge = 0;
    std::int32_t BreadClicksCount = 0;
    std::int32_t BackToMenuCount = 0;
    std::int32_t RepeatGameCount = 0;
    std::int32_t GameStartCounter = 0;
    std::int32_t FirstTimeDailyReward = 0;
    std::int32_t WasPlayerProfileMenuFirstTimeOpened = 0;
    std::int32_t WasShopMenuFirstTimeOpened = 0;
    std::int32_t WasFightersMenuFirstTimeOpened = 0;
    zv::DateTime TimeWhenLostFocus;
    // The prize of a case opening the player has not acknowledged yet: its catalogue id, or -1
    // for none (an opening that paid gems, or no opening yet), and its rarity (1 to 4). Kept
    // until acknowledged so that a stop between paying and revealing shows the prize again.
    std::int32_t BrawlerRequestInfo = -1;
    std::int32_t BrawlerTypeRequestInfo = 0;

    // Days of the daily-reward calendar: CurrentDayIndex is 0 to 29.
    static constexpr std::int32_t kCalendarDays = 30;

    // Indented JSON (two spaces), dates in the ISO 8601 round-trip form, no BOM.
    std::string ToJson() const;
    // The record of a save file's bytes (with or without BOM), member by member (JsonRecordReader):
    // a bad member keeps its default and a day index outside the calendar becomes 0. nullopt when
    // the text holds no record (empty, white space, null) or none could be read. Each repair, or
    // the reason nothing could be read, is added to `problems`.
    static std::optional<SaveData> FromJson(std::string_view text,
                                            std::vector<std::string>* problems = nullptr);

    bool operator==(const SaveData&) const = default;
};
