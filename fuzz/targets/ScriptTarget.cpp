/*
 * Parses bytes as a script, rebuilds a text from the parsed lines and compares the two parses
 * command by command.
 */
#include "engine/automation/Script.h"
#include "fuzz/FuzzTargets.h"

#include <string_view>

namespace zv::fuzz {

// A parsed script's lines, written one a line again, parse to the same commands.
void FuzzScript(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<Script> script =
        Script::Parse({reinterpret_cast<const char*>(data), size}, "fuzz.zvs", error);
    Check(script.has_value() || !error.empty(), "a refused script says why");
    if (!script) return;
    std::string text;
    // Only the lines the parser kept are joined, so line numbers may shift; the checks compare
    // contents alone.
    for (const ScriptLine& line : script->lines()) text += line.text + "\n";
    const std::optional<Script> back = Script::Parse(text, "fuzz.zvs", error);
    // Equal counts make the shared index below valid for both lists.
    Check(back.has_value() && back->lines().size() == script->lines().size(), "a script's lines parse again");
    for (size_t i = 0; i < back->lines().size(); ++i) {
        const ScriptLine& a = script->lines()[i];
        const ScriptLine& b = back->lines()[i];
        Check(a.command == b.command && a.args == b.args, "a script's lines parse to the same commands");
        // The bound is inclusive: with two arguments, the text after 0, 1 and 2 words is compared,
        // the last being what follows them all.
        for (size_t words = 0; words <= a.args.size(); ++words)
            Check(a.TextAfter(words) == b.TextAfter(words), "a script's free texts parse the same");
    }
}

}  // namespace zv::fuzz
