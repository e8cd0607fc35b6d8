/*
 * Fixes the exact text under which boolean and string arrays are kept in the preferences, and how
 * the readers treat values that do not fit. The tests either store through the setters and compare
 * the raw text, or plant raw text with Prefs::SetString and call the getters. A value of the wrong
 * kind or with damaged content gives an empty array and a logged error, a missing key gives an
 * empty array silently, and malformed Base64 throws.
 */
#include "game/core/PreferenceArrays.h"

#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "tests/game/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace core_test {
namespace {

using Flags = std::vector<bool>;
using Texts = std::vector<std::string>;

class PreferenceArraysTest : public CoreFixture {};

TEST_F(PreferenceArraysTest, BoolArraysAreStoredByteForByte) {
    struct Case {
        Flags flags;
        const char* stored;
    };
    Flags prizes1And10(20, false);
    // Flags are packed eight to a byte, lowest bit first, after a five-byte head. Index 0 is bit 0
    // of the first byte (1) and index 9 is bit 1 of the second (2), which gives the 1, 2, 0 listed
    // below.
    prizes1And10[0] = prizes1And10[9] = true;
    Flags nine(9, true);
    const Case cases[] = {
        {Flags(20, false), "AhQAAAAAAAA="},  // 2, 20, 0, 0, 0, 0, 0, 0
        {prizes1And10, "AhQAAAABAgA="},      // 2, 20, 0, 0, 0, 1, 2, 0
        {Flags(10, false), "AgoAAAAAAA=="},  // ten flags take seven bytes
        {{true, false, true}, "AgMAAAAF"},  {nine, "AgkAAAD/AQ=="},
    };
    for (const Case& c : cases) {
        PreferenceArrays::SetBoolArray("flags", c.flags);
        // Comparing with fixed text as well as reading back catches a format change made in both
        // setter and getter, which would make existing values unreadable.
        EXPECT_EQ(zv::Prefs::GetString("flags"), c.stored);
        EXPECT_EQ(PreferenceArrays::GetBoolArray("flags"), c.flags) << c.stored;
    }
}

TEST_F(PreferenceArraysTest, TextArraysStoreLengthsInCharactersThenTheEntries) {
    struct Case {
        Texts texts;
        const char* stored;
    };
    // Entries follow the "|" with no separator, so only the stored lengths tell where each one
    // ends, and an empty entry adds nothing to the text. Lengths count UTF-16 units, hence two for
    // the emoji.
    const Case cases[] = {
        {{"ab", ""}, "AwIA|ab"},
        {{"Привет", "😀", ""}, "AwYCAA==|Привет😀"},  // Cyrillic letters count one each, the emoji two
        {{}, "Aw==|"},
    };
    for (const Case& c : cases) {
        PreferenceArrays::SetStringArray("texts", c.texts);
        EXPECT_EQ(zv::Prefs::GetString("texts"), c.stored);
        EXPECT_EQ(PreferenceArrays::GetStringArray("texts"), c.texts) << c.stored;
    }
}

TEST_F(PreferenceArraysTest, EntryOf255CharactersIsStoredAnd256IsRefused) {
    const std::string longest(255, 'x');
    PreferenceArrays::SetStringArray("names", Texts{"a", longest});
    EXPECT_EQ(PreferenceArrays::GetStringArray("names"), (Texts{"a", longest}));

    zv::LogCapture log;
    PreferenceArrays::SetStringArray("names", Texts{std::string(256, 'y')});
    EXPECT_TRUE(
        log.Contains(zv::LogLevel::Error, "Strings cannot be longer than 255 characters when setting names"));
    PreferenceArrays::SetStringArray("names", std::vector<std::optional<std::string>>{"b", std::nullopt});
    EXPECT_TRUE(
        log.Contains(zv::LogLevel::Error, "Can't save null entries in the string array when setting names"));
    // A refused call stores nothing at all: even the valid "b" before the null entry is dropped
    // and the first array survives.
    EXPECT_EQ(PreferenceArrays::GetStringArray("names"), (Texts{"a", longest}));
}

TEST_F(PreferenceArraysTest, ForeignOrDamagedValuesReadAsEmptyWithTheirMessage) {
    struct Case {
        const char* key;
        std::string stored;
        bool asBool;
        std::string message;
    };
    // The first row must log the wrong kind before its "|" can make Base64 decoding throw. In
    // "tooMany" 20 flags would need three more bytes after the head.
    const Case cases[] = {
        {"texts", "AwIA|ab", true, "texts is not a boolean array"},
        {"flags", "AhQAAAAAAAA=", false, "Corrupt preference file for flags"},  // no "|" at all
        {"early", "Aw|x", false, "Corrupt preference file for early"},          // "|" before position 4
        {"boolish", "AhQAAAABAgA=|x", false, "boolish is not a string array"},
        {"short", "AhQA", true, "Corrupt preference file for short"},  // three bytes
        {"tooMany", "AhQAAAAA", true,
         "Corrupt preference file for tooMany"},                        // 20 flags promised, none stored
        {"cut", "AwUA|abc", false, "Corrupt preference file for cut"},  // lengths promise more text
    };
    for (const Case& c : cases) {
        zv::Prefs::SetString(c.key, c.stored);
        // A new capture for each case keeps an earlier message from satisfying this one.
        zv::LogCapture log;
        if (c.asBool) {
            EXPECT_TRUE(PreferenceArrays::GetBoolArray(c.key).empty()) << c.key;
        } else {
            EXPECT_TRUE(PreferenceArrays::GetStringArray(c.key).empty()) << c.key;
        }
        EXPECT_TRUE(log.Contains(zv::LogLevel::Error, c.message)) << c.key;
    }
}

TEST_F(PreferenceArraysTest, MissingKeyIsEmptyAndTextThatIsNotBase64Throws) {
    zv::LogCapture log;
    EXPECT_TRUE(PreferenceArrays::GetBoolArray("missing").empty());
    EXPECT_TRUE(PreferenceArrays::GetStringArray("missing").empty());
    EXPECT_TRUE(log.Lines().empty());

    // In order: length not a multiple of four, a character outside the alphabet, data after
    // padding, too much padding, and 13 characters instead of 12.
    for (const char* bad : {"AhQ", "Ah?AAAAAAAA=", "AhQA=AAA", "A===", "AhQAAAAAAAA=="}) {
        zv::Prefs::SetString("bad", bad);
        EXPECT_THROW(PreferenceArrays::GetBoolArray("bad"), std::invalid_argument) << bad;
    }
    // The "|" sits at position 4, so the layout check passes and the "?" is what fails.
    zv::Prefs::SetString("bad", "A?==|x");
    EXPECT_THROW(PreferenceArrays::GetStringArray("bad"), std::invalid_argument);
}

}  // namespace
}  // namespace core_test
