// What the page's script (and the browser tests) can ask the running game between two frames:
// run one automation command, find where a finger would touch an element, count drawn frames,
// start a picture download (its outcome is logged).
#include "engine/automation/ElementChecks.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/render/RenderSystem.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <sstream>
#include <string>

namespace {

std::string answer;  // what the last call returned, alive until the next one

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

// Runs one line of the automation script language (README); its frames run at once, of the
// headless frame length. "" when it passed, else the failure line.
EMSCRIPTEN_KEEPALIVE const char* zv_probe_run(const char* line) {
    if (!zv::Engine::HasCurrent()) return Answer("the game is not running");
    std::string error;
    const std::optional<zv::Script> script = zv::Script::Parse(line, "page", error);
    if (!script) return Answer(error);
    std::ostringstream out, err;
    zv::Engine& engine = zv::Engine::Current();
    zv::ScriptRunner runner(engine, out, err, {.frameTime = engine.Config().frameTime});
    return Answer(runner.Run(*script) == 0 ? "" : err.str());
}

// Where a finger would touch the element NAME, in pixels of the canvas's drawing buffer: "X Y";
// the reason when it cannot be touched (hidden, covered, off the screen).
EMSCRIPTEN_KEEPALIVE const char* zv_probe_point(const char* name) {
    if (!zv::Engine::HasCurrent()) return Answer("the game is not running");
    zv::CommandResult failure;
    zv::GameObject* element = zv::ElementChecks::FindActive(name, failure);
    zv::Vector2 centre;
    if (element == nullptr || !zv::ElementChecks::Reachable(*element, name, centre, failure))
        return Answer(fmt::format("expected {}, found {}", failure.expected, failure.found));
    const zv::Vector2 at = zv::RenderSystem::Get().viewport().ToOutput(centre);
    return Answer(fmt::format("{} {}", at.x, at.y));
}

// Downloads the picture at `url` as the game does for a player's address, with the game's limits
// (a byte cap of `maxBytes` when above 0); the outcome is the downloader's log line ("…: WxH
// picture" or "… refused: Kind (reason)").
EMSCRIPTEN_KEEPALIVE void zv_probe_download(const char* url, double maxBytes) {
    if (!zv::Engine::HasCurrent()) return;
    zv::PictureLimits limits;
    if (maxBytes > 0) limits.maxBytes = static_cast<std::size_t>(maxBytes);
    zv::PictureDownloader::DownloadAsync(url, limits).Forget();
}

// Frames drawn to the canvas so far.
EMSCRIPTEN_KEEPALIVE double zv_probe_frames() {
    if (!zv::Engine::HasCurrent()) return 0;
    return static_cast<double>(zv::RenderSystem::Get().framesDrawn());
}
}
