/*
 * Reads arbitrary bytes as each of the two save records and checks that whatever is accepted
 * survives writing and reading. Problems in the first read are tolerated, as damaged input may
 * still yield a record; any in the second read are a failure.
 */
#include "fuzz/FuzzTargets.h"
#include "game/core/SaveData.h"
#include "game/core/SaveUserData.h"

#include <string_view>

namespace zv::fuzz {
namespace {

constexpr std::int32_t kCatalogueSlots = 155;

// A view of the fuzzer's own bytes, with no copy and no terminating zero.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

void FuzzProfile(const std::uint8_t* data, std::size_t size) {
    using Assets::Scripts::Services::SaveUserData;
    std::vector<std::string> problems;
    std::optional<SaveUserData> record = SaveUserData::FromJson(Text(data, size), &problems);
    if (!record) return;
    record->Repair(kCatalogueSlots, problems);
    std::vector<std::string> again;
    // Repair must settle in one pass: run again with the same slot count, it has to report
    // nothing.
    record->Repair(kCatalogueSlots, again);
    Check(again.empty(), "a repaired profile needs no second repair");
    const std::string text = record->ToJson();
    // The list is known to be empty here, so whatever it holds afterwards comes from this read.
    const std::optional<SaveUserData> back = SaveUserData::FromJson(text, &again);
    Check(back.has_value() && again.empty(), "a written profile reads back whole");
    Check(*back == *record, "a written profile reads back the same");
    Check(back->ToJson() == text, "a profile read back writes the same text");
}

// There is no repair step here, so the record must be writable just as it was read.
void FuzzSystemSave(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> problems;
    const std::optional<SaveData> record = SaveData::FromJson(Text(data, size), &problems);
    if (!record) return;
    const std::string text = record->ToJson();
    std::vector<std::string> again;
    const std::optional<SaveData> back = SaveData::FromJson(text, &again);
    Check(back.has_value() && again.empty(), "a written record reads back whole");
    Check(*back == *record, "a written record reads back the same");
    Check(back->ToJson() == text, "a record read back writes the same text");
}

}  // namespace zv::fuzz
