/*
 * Reads the maze's JSON text into a MazeSettings and refuses it as a whole on the first bad value.
 * Load only fetches the text and passes it to Parse; Parse builds the board first, then the
 * tuning, the house's points, ghosts and blind zones, whose tiles are checked against that board.
 * The helpers report trouble by throwing, and Parse catches these exceptions together with the
 * JSON library's own, logs the reason and returns nothing.
 */
#include "game/minigames/maze/MazeSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game::maze {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Reads a [column, row] pair. Only the board's bounds are tested, so wall and house tiles are
// accepted too.
Tile TileOf(const json& j, const MazeLayout& layout, const char* what) {
    const Tile t{j.at(0).get<int>(), j.at(1).get<int>()};
    if (t.c < 0 || t.r < 0 || t.c >= layout.width() || t.r >= layout.height())
        Fail(std::string(what) + " lies off the board");
    return t;
}

zv::Vector2 DirectionOf(const std::string& name) {
    if (name == "up") return {0.0f, 1.0f};
    if (name == "down") return {0.0f, -1.0f};
    if (name == "left") return {-1.0f, 0.0f};
    if (name == "right") return {1.0f, 0.0f};
    Fail("unknown direction '" + name + "'");
}

// Default and Player are not in the table, so a ghost naming either is refused as unknown.
Movement::PersonType KindOf(const std::string& name) {
    using P = Movement::PersonType;
    for (auto [text, kind] :
         {std::pair{"Green_Ghost", P::Green_Ghost}, std::pair{"Blue_Ghost", P::Blue_Ghost},
          std::pair{"Yellow_Ghost", P::Yellow_Ghost}, std::pair{"Purple_Ghost", P::Purple_Ghost}})
        if (name == text) return kind;
    Fail("unknown ghost kind '" + name + "'");
}

GhostBehaviorKind BehaviorOf(const std::string& name) {
    using B = GhostBehaviorKind;
    for (auto [text, kind] :
         {std::pair{"none", B::None}, std::pair{"home", B::Home}, std::pair{"scatter", B::Scatter},
          std::pair{"chase", B::Chase}, std::pair{"frightened", B::Frightened}})
        if (name == text) return kind;
    Fail("unknown behaviour '" + name + "'");
}

GhostTarget TargetOf(const std::string& name) {
    if (name == "zorbMan") return GhostTarget::Player;
    if (name == "_rayPointer") return GhostTarget::Marker;
    if (name == "start") return GhostTarget::Start;
    Fail("unknown target '" + name + "'");
}

// A missing key gives the fallback, while a value of the wrong type throws. Writing the test as
// !(value > 0) also turns away NaN, which `value <= 0` would let through.
float Positive(const json& doc, const char* key, float fallback) {
    const float value = doc.value(key, fallback);
    if (!(value > 0.0f)) Fail(std::string(key) + " must be positive");
    return value;
}

// kind, tile, initialDirection and target must be present, as at() throws without them; the rest
// fall back to the defaults given here.
GhostSetup GhostOf(const json& g, const MazeLayout& layout) {
    GhostSetup setup;
    setup.kind = KindOf(g.at("kind").get<std::string>());
    setup.tile = TileOf(g.at("tile"), layout, "a ghost");
    setup.initialDirection = DirectionOf(g.at("initialDirection").get<std::string>());
    setup.initialBehavior = BehaviorOf(g.value("initialBehavior", std::string("none")));
    setup.homeSeconds = g.value("homeSeconds", 0.0f);
    setup.target = TargetOf(g.at("target").get<std::string>());
    setup.forced = g.value("forced", false);
    setup.sight = g.value("sight", false);
    return setup;
}

}  // namespace

std::optional<MazeSettings> MazeSettings::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = zv::FileSystem::ReadAllText(file);
    } catch (const std::exception& e) {
        zv::Log::Error("[MazeSettings::Load] Could not read '{}': {}", file.string(), e.what());
        return std::nullopt;
    }
    return Parse(text, file.string());
}

std::optional<MazeSettings> MazeSettings::Parse(const std::string& text, const std::string& origin) {
    try {
        const json doc = json::parse(text);
        std::string error;
        auto layout = MazeLayout::FromRows(doc.at("board").get<std::vector<std::string>>(), error);
        // FromRows reports through `error` rather than throwing, so its refusal is turned into an
        // exception here to share the one catch below.
        if (!layout) Fail("the board: " + error);
        // Other members keep their defaults from the struct, which then serve as the fallbacks
        // below. The local layout is moved from, so later checks must use s.layout.
        MazeSettings s{.layout = std::move(*layout)};
        const json& player = doc.at("player");
        s.playerSpeed = Positive(player, "speed", s.playerSpeed);
        s.playerDirection = DirectionOf(player.value("initialDirection", std::string("right")));
        s.ghostSpeed = Positive(doc, "ghostSpeed", s.ghostSpeed);
        s.bodyRadius = Positive(doc, "bodyRadius", s.bodyRadius);
        s.scatterSeconds = Positive(doc, "scatterSeconds", s.scatterSeconds);
        s.chaseSeconds = Positive(doc, "chaseSeconds", s.chaseSeconds);
        s.frightenedSeconds = Positive(doc, "frightenedSeconds", s.frightenedSeconds);
        s.inside = TileOf(doc.at("home").at("inside"), s.layout, "the house's inside");
        s.outside = TileOf(doc.at("home").at("outside"), s.layout, "the house's outside");
        for (const json& g : doc.at("ghosts")) s.ghosts.push_back(GhostOf(g, s.layout));
        // blindZones may be left out, unlike ghosts; each zone is given by two corner tiles.
        for (const json& z : doc.value("blindZones", json::array()))
            s.blindZones.push_back(
                {TileOf(z.at(0), s.layout, "a blind zone"), TileOf(z.at(1), s.layout, "a blind zone")});
        return s;
    } catch (const std::exception& e) {
        zv::Log::Error("[MazeSettings::Parse] '{}' is not a maze: {}", origin, e.what());
        return std::nullopt;
    }
}

}  // namespace game::maze
