#include "engine/automation/CommandTable.h"

#include "engine/automation/Script.h"

namespace zv {

const CommandTable& CommandTable::Standard() {
    static const CommandTable table = [] {
        CommandTable t;
        AddFrameCommands(t);
        AddUiCommands(t);
        AddStateCommands(t);
        return t;
    }();
    return table;
}

void CommandTable::Add(std::string name, CommandSpec spec) {
    commands_[std::move(name)] = std::move(spec);
}

const CommandSpec* CommandTable::Find(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string CommandTable::Check(const ScriptLine& line) const {
    const CommandSpec* spec = Find(line.command);
    if (spec == nullptr) return "unknown command '" + line.command + "'";
    const size_t n = line.args.size();
    if (n < spec->minArgs || (spec->maxArgs != kAnyCount && n > spec->maxArgs))
        return "usage: " + spec->usage;
    return {};
}

std::vector<std::string> CommandTable::Usages() const {
    std::vector<std::string> out;
    for (const auto& [name, spec] : commands_) out.push_back(spec.usage);
    return out;
}

}  // namespace zv
