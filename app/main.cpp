// zorbvimo: the command line, then the window or headless loop.
#include "app/FrameLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TreeDump.h"
#include "engine/core/CharConv.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WindowStart.h"
#include "game/scenes/GameScenes.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    zv::EngineConfig engine;
    zv::DisplaySettings display;
    std::string scene = game::kFirstScene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool dumpTree = false;
    bool fixedStep = false;  // a window run advances by the headless frame time, not the real time
};

// A one-line complaint and exit status 2, as command-line tools do.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "zorbvimo: %s (the options are listed in README.md)\n", problem.c_str());
    std::exit(2);
}

template <typename T>
T ParseNumber(std::string_view option, std::string_view text) {
    T value{};
    const auto [end, ec] = zv::FromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        Usage(std::string(option) + ": not a number: '" + std::string(text) + "'");
    return value;
}

// "WIDTHxHEIGHT", each from 1 to 8192 pixels.
void ParseSize(std::string_view text, zv::DisplaySettings& display) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) Usage("--size: expected WIDTHxHEIGHT, got '" + std::string(text) + "'");
    display.width = ParseNumber<int>("--size", text.substr(0, x));
    display.height = ParseNumber<int>("--size", text.substr(x + 1));
    if (display.width < 1 || display.height < 1 || display.width > 8192 || display.height > 8192)
        Usage("--size: each side must be 1 to 8192 pixels");
}

Options Parse(int argc, char** argv) {
    Options o;
    o.engine.headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) Usage(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            o.engine.headless = true;
        } else if (arg == "--dev") {
            o.engine.development = true;
        } else if (arg == "--data-dir") {
            o.engine.dataDir = std::string(value());
        } else if (arg == "--seed") {
            o.engine.seed = ParseNumber<std::uint64_t>(arg, value());
        } else if (arg == "--now") {
            const std::string_view text = value();
            o.engine.now = zv::DateTime::ParseRoundTrip(text);
            if (!o.engine.now) Usage("--now: not an ISO-8601 date and time: '" + std::string(text) + "'");
        } else if (arg == "--scene") {
            o.scene = std::string(value());
        } else if (arg == "--frames") {
            o.frames = ParseNumber<long long>(arg, value());
            if (*o.frames < 0) Usage("--frames must not be negative");
        } else if (arg == "--seconds") {
            o.seconds = ParseNumber<double>(arg, value());
            if (*o.seconds < 0) Usage("--seconds must not be negative");
        } else if (arg == "--script") {
            o.script = std::string(value());
        } else if (arg == "--screenshot") {
            o.screenshot = std::string(value());
        } else if (arg == "--dump-tree") {
            o.dumpTree = true;
        } else if (arg == "--fixed-step") {
            o.fixedStep = true;
        } else if (arg == "--size") {
            ParseSize(value(), o.display);
        } else {
            Usage("unknown option '" + std::string(arg) + "'");
        }
    }
    o.display.window = !o.engine.headless;
    o.display.openLater = true;  // once the first scene has had a head start (see main)
    if (!o.engine.headless) o.engine.workerThreads = zv::EngineConfig::WindowWorkerThreads();
    return o;
}

// Frames the run lasts without a script: --frames, --seconds (simulated headless, real in a
// window), else until the window closes (-1); a headless run without either draws no frame.
long long FrameBudget(const Options& o) {
    if (o.frames) return *o.frames;
    if (o.seconds && o.engine.headless) return std::llround(*o.seconds / o.engine.frameTime);
    return o.engine.headless ? 0 : -1;
}

void RunHeadless(zv::Engine& engine, const Options& o) {
    const long long budget = FrameBudget(o);
    for (long long i = 0; i < budget && !engine.HasQuit(); ++i) engine.Tick(o.engine.frameTime);
}

// One frame of a window run; false once the run is over. With --fixed-step it shows the frames a
// headless run computes (the same frame N), at the display's pace.
bool WindowFrame(zv::Engine& engine, const Options& o, long long& frame, double realSeconds) {
    const long long budget = FrameBudget(o);
    if ((budget >= 0 && frame >= budget) || engine.HasQuit()) return false;
    engine.Tick(o.fixedStep ? o.engine.frameTime : realSeconds);
    ++frame;
    return !(o.seconds && !o.frames && zv::Time::unscaledTime() >= *o.seconds);
}

int RunScript(zv::Engine& engine, const Options& o, const zv::Script& script) {
    zv::RunnerOptions runner{.frameTime = o.engine.frameTime};
    zv::FramePacer pacer;
    if (!o.engine.headless) {
        // Simulated frames as headless (scripts stay deterministic), shown at the frame rate.
        runner.tick = [&engine, &pacer, &o] {
            pacer.BeginFrame();
            engine.Tick(o.engine.frameTime);
            pacer.EndFrame();
        };
    }
    zv::ScriptRunner r(engine, std::cout, std::cerr, runner);
    return r.Run(script);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    std::optional<zv::Script> script;
    if (options.script) {
        std::string error;
        script = zv::Script::Load(*options.script, error);
        if (!script) Usage("--script: " + error);
    }

    zv::Engine engine(options.engine);
    engine.AddSystem<zv::Input>();
    auto& render = engine.AddSystem<zv::RenderSystem>(options.display);
    engine.AddSystem<zv::UISystem>();
    engine.AddSystem<zv::AudioSystem>();  // the sound device opens here, before the first scene
    game::RegisterGameScenes(engine.Scenes());
    if (!engine.Scenes().IsRegistered(options.scene))
        Usage("--scene: no scene named '" + options.scene + "'");
    game::StartGameServices();
    engine.Scenes().LoadNow(options.scene);
    if (!options.engine.headless && !zv::OpenWindowAfterHeadStart(engine)) {
        std::fprintf(stderr,
                     "zorbvimo: cannot open a window (see the log above); --headless runs without one\n");
        return 1;
    }

    // The end of a run: the picture and the dump asked for, a normal quit, the engine's shutdown.
    auto finish = [&](int status) {
        if (options.screenshot && !render.SaveScreenshot(*options.screenshot)) status = 1;
        if (options.dumpTree) zv::TreeDump::Write(std::cout);
        if (!engine.HasQuit()) {
            engine.RequestQuit();
            engine.Tick(options.engine.frameTime);
        }
        engine.Shutdown();
        return status;
    };
    if (script) return finish(RunScript(engine, options, *script));
    if (options.engine.headless) {
        RunHeadless(engine, options);
        return finish(0);
    }
    long long frame = 0;
    return RunFrameLoop([&](double realSeconds) { return WindowFrame(engine, options, frame, realSeconds); },
                        [&] { return finish(0); });
}
