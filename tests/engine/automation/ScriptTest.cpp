/*
 * Checks the script parser and the parser of profile property names without starting an engine. A
 * script becomes a list of lines, each with its source line number, a command and its arguments; a
 * failure gives an empty result and fills the caller's error string.
 */
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/Script.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Script, ParsesCommandsWordsAndFreeTexts) {
    std::string error;
    // The click line ends in \r\n, and the carriage return must not reach its arguments.
    const auto script = Script::Parse(
        "# a comment\n\n  click \"Main Camera\"\r\nexpect-text Label   Привет,  мир  \nexpect-text Label "
        "\"\"\n"
        "expect-text Label \" с пробелами \"\n",
        "t.zvs", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->lines().size(), 4u);
    const ScriptLine& click = script->lines()[0];
    // The comment and the blank line are counted, so messages point at the line in the source
    // text.
    EXPECT_EQ(click.number, 3);
    EXPECT_EQ(click.command, "click");
    EXPECT_EQ(click.args, (std::vector<std::string>{"Main Camera"}));
    // Text after the first argument loses its outer spaces unless quotes hold them, as the last
    // line shows.
    EXPECT_EQ(script->lines()[1].TextAfter(1), "Привет,  мир");  // inner spaces kept
    EXPECT_EQ(script->lines()[2].TextAfter(1), "");
    EXPECT_EQ(script->lines()[3].TextAfter(1), " с пробелами ");
}

TEST(Script, RejectsUnknownCommandsAndWrongArgumentsWithTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nclik OkButton\n", "t.zvs:2: unknown command 'clik'"},
        {"click\n", "t.zvs:1: usage: click NAME"},
        {"drag A 1\n", "t.zvs:1: usage: drag NAME DX DY"},
        {"dump now\n", "t.zvs:1: usage: dump"},
        {"click \"Main\n", "t.zvs:1: a quote is not closed"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "t.zvs", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(Script::Load("/nonexistent/script.zvs", error));
    EXPECT_NE(error.find("/nonexistent/script.zvs"), std::string::npos);
}

TEST(ProfileProperty, ParsesPlainAndIndexedNames) {
    const auto indexed = ProfileProperty::Parse("BrawlersArray[9]");
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->name, "BrawlersArray");
    EXPECT_EQ(indexed->index, 9);
    const auto plain = ProfileProperty::Parse("Gems");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->index);
    // An index needs a name before it, digits inside the brackets and nothing after them.
    for (const char* bad : {"", "A[", "A[]", "A[x]", "[1]", "A[-1]", "A]", "A[1]x"})
        EXPECT_FALSE(ProfileProperty::Parse(bad)) << bad;
}

}  // namespace
}  // namespace zv
