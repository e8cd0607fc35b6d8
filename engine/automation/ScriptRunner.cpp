/*
 * Carries out a parsed script in line order and stops at the first failed command, after Stop, or
 * once the engine has quit. Commands get this runner and advance the engine through Frames.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/automation/CommandTable.h"
#include "engine/automation/Script.h"
#include "engine/core/Engine.h"

namespace zv {

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err, RunnerOptions options)
    : engine_(engine), out_(out), err_(err), options_(std::move(options)) {}

void ScriptRunner::Frames(long long count) {
    // HasQuit is asked before each frame, so a quit during a frame drops the remaining ones.
    for (long long i = 0; i < count && !engine_.HasQuit(); ++i) {
        if (options_.tick) {
            options_.tick();
        } else {
            engine_.Tick(options_.frameTime);
        }
    }
}

int ScriptRunner::Run(const Script& script) {
    for (const ScriptLine& line : script.lines()) {
        if (stopped_ || engine_.HasQuit()) break;
        const CommandDefinition* definition = CommandTable::Standard().Find(line.command);
        const CommandResult r = definition->run(*this, line);
        if (!r.ok) {
            err_ << script.fileName() << ":" << line.number << ": " << line.text << ": expected "
                 << r.expected << ", found " << r.found << std::endl;
            return 1;
        }
    }
    // A run ended early by Stop or a quit lands here too and counts as passed.
    return 0;
}

}  // namespace zv
