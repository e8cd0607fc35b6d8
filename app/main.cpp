// zorbvimo: the command line, then the window or headless loop.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsActivator.h"
#include "game/scenes/GameScenes.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    zv::EngineConfig engine;
    std::string scene = game::kFirstScene;
    std::optional<int> frames;
    std::optional<double> seconds;
};

// A one-line complaint and exit status 2, as command-line tools do.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "zorbvimo: %s (the options are listed in README.md)\n", problem.c_str());
    std::exit(2);
}

template <typename T>
T ParseNumber(std::string_view option, std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        Usage(std::string(option) + ": not a number: '" + std::string(text) + "'");
    return value;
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
            o.frames = ParseNumber<int>(arg, value());
            if (*o.frames < 0) Usage("--frames must not be negative");
        } else if (arg == "--seconds") {
            o.seconds = ParseNumber<double>(arg, value());
            if (*o.seconds < 0) Usage("--seconds must not be negative");
        } else {
            Usage("unknown option '" + std::string(arg) + "'");
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    zv::Engine engine(options.engine);
    game::RegisterGameScenes(engine.Scenes());
    if (!engine.Scenes().IsRegistered(options.scene)) Usage("--scene: no scene named '" + options.scene + "'");
    Services::PlatformSpecific::Android::AnalyticsActivator::Activate();  // once, before the first scene
    engine.Scenes().LoadNow(options.scene);

    const double frameTime = options.engine.frameTime;
    long long frames = -1;  // run until quit
    if (options.frames) frames = *options.frames;
    if (options.seconds) frames = static_cast<long long>(*options.seconds / frameTime + 0.5);
    if (frames < 0 && options.engine.headless) frames = 0;  // headless needs an end
    for (long long i = 0; (frames < 0 || i < frames) && !engine.HasQuit(); ++i) engine.Tick(frameTime);
    if (!engine.HasQuit()) {
        engine.RequestQuit();
        engine.Tick(frameTime);
    }
    engine.Shutdown();
    return 0;
}
