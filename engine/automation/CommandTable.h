#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class ScriptRunner;
struct ScriptLine;

// What a command found: a failure says what was expected and what was there instead.
struct CommandResult {
    bool ok = true;
    std::string expected;
    std::string found;

    static CommandResult Pass() { return {}; }
    static CommandResult Fail(std::string expected, std::string found) {
        return {false, std::move(expected), std::move(found)};
    }
};

using CommandHandler = std::function<CommandResult(ScriptRunner&, const ScriptLine&)>;

struct CommandDefinition {
    std::string usage;  // "click NAME", for error messages and the README
    size_t minArgs = 0;
    size_t maxArgs = 0;  // kAnyCount for commands that end in a free text
    CommandHandler run;
};

// The script commands by name, and the check of a line against them.
class CommandTable {
public:
    static constexpr size_t kAnyCount = static_cast<size_t>(-1);

    static const CommandTable& Standard();

    void Add(std::string name, CommandDefinition definition);
    const CommandDefinition* Find(std::string_view name) const;
    // Empty when the line is a known command with a fitting number of arguments; else the problem.
    std::string Check(const ScriptLine& line) const;
    std::vector<std::string> Usages() const;

private:
    std::map<std::string, CommandDefinition, std::less<>> commands_;
};

// The command groups, each adding its commands to a table.
void AddFrameCommands(CommandTable& table);
void AddUiCommands(CommandTable& table);
void AddStateCommands(CommandTable& table);

}  // namespace zv
