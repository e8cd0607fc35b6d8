/*
 * Builds the standard set of commands and checks a line's name and argument count against it,
 * without running the command. Problems come back as text, so an empty string means the line fits.
 */
#include "engine/automation/CommandTable.h"

#include "engine/automation/Script.h"

namespace zv {

const CommandTable& CommandTable::Standard() {
    // Filled on the first call and shared by all later ones.
    static const CommandTable table = [] {
        CommandTable t;
        AddFrameCommands(t);
        AddUiCommands(t);
        AddStateCommands(t);
        return t;
    }();
    return table;
}

void CommandTable::Add(std::string name, CommandDefinition definition) {
    // Adding a name again replaces its earlier definition, so the order of the groups decides a
    // clash.
    commands_[std::move(name)] = std::move(definition);
}

const CommandDefinition* CommandTable::Find(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string CommandTable::Check(const ScriptLine& line) const {
    const CommandDefinition* definition = Find(line.command);
    if (definition == nullptr) return "unknown command '" + line.command + "'";
    const size_t n = line.args.size();
    if (n < definition->minArgs || (definition->maxArgs != kAnyCount && n > definition->maxArgs))
        return "usage: " + definition->usage;
    return {};
}

std::vector<std::string> CommandTable::Usages() const {
    std::vector<std::string> out;
    for (const auto& [name, definition] : commands_) out.push_back(definition.usage);
    return out;
}

}  // namespace zv
