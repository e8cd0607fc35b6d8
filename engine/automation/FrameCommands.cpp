// Script commands about time, pictures and the application: wait, frames, screenshot, dump,
// load-scene, expect-scene, app-pause, app-resume, quit.
#include "engine/automation/CommandTable.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TreeDump.h"
#include "engine/automation/ValueText.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace zv {
namespace {

using R = CommandResult;

R Wait(ScriptRunner& runner, const ScriptLine& line) {
    double seconds = 0;
    if (!ValueText::ParseNumber(line.args[0], seconds) || seconds < 0)
        return R::Fail("seconds (a number, 0 or more)", line.args[0]);
    runner.Frames(std::llround(seconds / runner.frameTime()));
    return R::Pass();
}

R Frames(ScriptRunner& runner, const ScriptLine& line) {
    int n = 0;
    if (!ValueText::ParseInt(line.args[0], n) || n < 0)
        return R::Fail("a frame count (0 or more)", line.args[0]);
    runner.Frames(n);
    return R::Pass();
}

R Screenshot(ScriptRunner&, const ScriptLine& line) {
    const std::string file = line.TextAfter(0);
    return RenderSystem::Get().SaveScreenshot(file)
               ? R::Pass()
               : R::Fail("a picture written to " + file, "an error (see the log)");
}

R Dump(ScriptRunner& runner, const ScriptLine&) {
    TreeDump::Write(runner.out());
    return R::Pass();
}

R ExpectScene(ScriptRunner&, const ScriptLine& line) {
    const std::string& active = SceneManager::GetActiveScene().name();
    return active == line.args[0] ? R::Pass() : R::Fail("scene " + line.args[0], "scene " + active);
}

// A single-mode load, as the game's own loads go: it takes effect at the end of the next frame.
R LoadScene(ScriptRunner& runner, const ScriptLine& line) {
    if (!runner.engine().Scenes().RequestLoad(line.args[0]))
        return R::Fail("a scene " + line.args[0], "none");
    runner.Frames(1);
    return R::Pass();
}

R Pause(ScriptRunner& runner, bool paused) {
    runner.engine().SetPaused(paused);
    return R::Pass();
}

R Quit(ScriptRunner& runner, const ScriptLine&) {
    runner.Stop();
    return R::Pass();
}

}  // namespace

void AddFrameCommands(CommandTable& t) {
    t.Add("wait", {"wait SECONDS", 1, 1, Wait});
    t.Add("frames", {"frames N", 1, 1, Frames});
    t.Add("screenshot", {"screenshot FILE", 1, CommandTable::kAnyCount, Screenshot});
    t.Add("dump", {"dump", 0, 0, Dump});
    t.Add("load-scene", {"load-scene NAME", 1, 1, LoadScene});
    t.Add("expect-scene", {"expect-scene NAME", 1, 1, ExpectScene});
    t.Add("app-pause",
          {"app-pause", 0, 0, [](ScriptRunner& r, const ScriptLine&) { return Pause(r, true); }});
    t.Add("app-resume",
          {"app-resume", 0, 0, [](ScriptRunner& r, const ScriptLine&) { return Pause(r, false); }});
    t.Add("quit", {"quit", 0, 0, Quit});
}

}  // namespace zv
