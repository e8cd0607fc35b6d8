#include "game/core/TextCase.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCase, LowerCaseCoversAsciiAndCyrillicAndLeavesTheRest) {
    const struct {
        const char* text;
        const char* lower;
    } kCases[] = {
        {"ZorbStart", "zorbstart"},
        {"ЗОРБЁЛКА", "зорбёлка"},
        {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
        {"ЄІЇЎЂЉЊЋЏ", "єіїўђљњћџ"},    // Ukrainian, Belarusian, Serbian
        {"ҚӘҒҢӨҰҮҺӀӁ", "қәғңөұүһӏӂ"},  // Kazakh and other extended letters
        {"@PLUMBAGO 2024!", "@plumbago 2024!"},
        {"уже строчные", "уже строчные"},
        {"ÄÖÜ ΣΩ", "ÄÖÜ ΣΩ"},      // outside the two scripts: as they are
        {"A\xD0 Б", "a\xD0 б"},    // a broken sequence stays, what follows it is lowered
        {"\xFF\xD0", "\xFF\xD0"},  // not UTF-8: the bytes as they are
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(game::ToLowerCase(c.text), c.lower) << c.text;
}

}  // namespace
