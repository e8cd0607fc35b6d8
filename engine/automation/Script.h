#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One command of a script: its line number, the command word, the argument words (a word in
// double quotes may hold spaces) and the raw text after each word, for commands that end in a
// free text.
struct ScriptLine {
    int number = 0;
    std::string text;  // the whole line, trimmed
    std::string command;
    std::vector<std::string> args;
    // The rest of the line after `words` argument words, trimmed; a text wholly in double
    // quotes loses them ("" is the empty text).
    std::string TextAfter(size_t words) const;

    std::vector<size_t> argEnds;  // offsets in `text` where each argument word ends
};

// An automation script: one command a line, '#' starts a comment line, blank lines are skipped.
class Script {
public:
    // Checks every line against the command table; nullopt with "FILE:LINE: problem" in error.
    static std::optional<Script> Parse(std::string_view text, const std::string& fileName,
                                       std::string& error);
    static std::optional<Script> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptLine>& lines() const { return lines_; }
    const std::string& fileName() const { return fileName_; }

private:
    std::vector<ScriptLine> lines_;
    std::string fileName_;
};

}  // namespace zv
