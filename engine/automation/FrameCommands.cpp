// Script commands about time, pictures and the application: wait, frames, frames-shown, screenshot,
// dump, load-scene, expect-scene, app-pause, app-resume, quit.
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

// In a window a frame held back (the menu waiting for the profile) is not shown and does not count;
// headless every frame counts. A minute of frames without enough shown fails the script.
R FramesShown(ScriptRunner& runner, const ScriptLine& line) {
    int n = 0;
    if (!ValueText::ParseInt(line.args[0], n) || n < 0)
        return R::Fail("a frame count (0 or more)", line.args[0]);
    const RenderSystem& render = RenderSystem::Get();
    if (!render.HasWindow()) {
        runner.Frames(n);
        return R::Pass();
    }
    const long long limit = std::llround(60.0 / runner.frameTime());
    const unsigned long long from = render.framesDrawn();
    for (long long i = 0; i < limit && render.framesDrawn() - from < static_cast<unsigned long long>(n) &&
                          !runner.engine().HasQuit();
         ++i) {
        runner.Frames(1);
    }
    const unsigned long long shown = render.framesDrawn() - from;
    if (shown >= static_cast<unsigned long long>(n) || runner.engine().HasQuit()) return R::Pass();
    return R::Fail(std::to_string(n) + " frames shown",
                   std::to_string(shown) + " in " + std::to_string(limit) + " frames");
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
    t.Add("frames-shown", {"frames-shown N", 1, 1, FramesShown});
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
