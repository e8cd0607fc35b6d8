/*
 * Turns script text into checked lines: each is trimmed, split into words and held against the
 * standard commands. The first bad line ends the parse with an error giving file and line number,
 * so a script with an unknown command never starts. Each line also keeps where its words end,
 * which lets TextAfter return free text with its inner spacing intact.
 */
#include "engine/automation/Script.h"

#include "engine/automation/CommandTable.h"
#include "engine/platform/FileSystem.h"

#include <cctype>

namespace zv {
namespace {

bool IsSpace(char c) {
    // '\r' counts as space so that lines ending in "\r\n" lose it when trimmed.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits a line into words; false when a quote is not closed.
bool Split(const std::string& line, std::vector<std::string>& words, std::vector<size_t>& ends) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a plain word it is an
        // ordinary character. There is no escape, so a quoted word cannot contain a quote.
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !IsSpace(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
        // The end lies past any closing quote, as an offset into `line`.
        ends.push_back(i);
    }
    return true;
}

}  // namespace

std::string ScriptLine::TextAfter(size_t words) const {
    // argEnds[0] ends the command word, argEnds[k] the k-th argument.
    const size_t from = words < argEnds.size() ? argEnds[words] : text.size();
    // For "screenshot my file.png", TextAfter(0) starts at offset 10 and gives "my file.png".
    std::string_view rest = Trim(std::string_view(text).substr(from));
    // Only a single pair around the whole rest is removed; in "a" "b" the inner quotes keep the
    // text as it is.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' &&
        rest.substr(1, rest.size() - 2).find('"') == std::string_view::npos) {
        rest = rest.substr(1, rest.size() - 2);
    }
    return std::string(rest);
}

std::optional<Script> Script::Parse(std::string_view text, const std::string& fileName, std::string& error) {
    Script script;
    script.fileName_ = fileName;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        const std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // One past the size ends the loop after a last line without a newline.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank lines and comments are skipped, so numbers match the file.
        ++number;
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        ScriptLine line;
        line.number = number;
        line.text = std::string(trimmed);
        std::vector<std::string> words;
        // The word ends are offsets into line.text, so that text must be set first and stay
        // unchanged.
        if (!Split(line.text, words, line.argEnds)) {
            error = fileName + ":" + std::to_string(number) + ": a quote is not closed";
            return std::nullopt;
        }
        // The trimmed line is not empty, so there is at least one word.
        line.command = words.front();
        line.args.assign(words.begin() + 1, words.end());
        const std::string problem = CommandTable::Standard().Check(line);
        if (!problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.lines_.push_back(std::move(line));
    }
    return script;
}

std::optional<Script> Script::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    try {
        text = FileSystem::ReadAllText(file);
    } catch (const std::exception& e) {
        // A failed read becomes an error text, like a failed parse, so callers handle both alike.
        error = e.what();
        return std::nullopt;
    }
    return Parse(text, file.filename().string(), error);
}

}  // namespace zv
