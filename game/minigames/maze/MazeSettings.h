#pragma once

#include "engine/core/Vector2.h"
#include "game/minigames/maze/MazeLayout.h"
#include "game/minigames/maze/Movement.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::maze {

// What a ghost pursues.
enum class GhostTarget { Player, Marker, Start };
enum class GhostBehaviorKind { None, Home, Scatter, Chase, Frightened };

struct GhostSetup {
    Movement::PersonType kind = Movement::PersonType::Default;
    Tile tile;
    zv::Vector2 initialDirection;
    GhostBehaviorKind initialBehavior = GhostBehaviorKind::None;
    float homeSeconds = 0.0f;  // how long home lasts when it is the first behaviour
    GhostTarget target = GhostTarget::Player;
    bool forced = false;  // takes up the chase whenever the marker moves
    bool sight = false;   // looks ahead for the player while wandering
};

// The maze game's scene data, from assets/maze.json: the board, the ghosts, the house's two
// points, the areas where ghosts are blind, and the tuning (speeds in units per second, times in
// seconds).
struct MazeSettings {
    MazeLayout layout;
    float playerSpeed = 8.0f;
    zv::Vector2 playerDirection{1.0f, 0.0f};
    float ghostSpeed = 7.5f;
    float bodyRadius = 0.45f;
    float scatterSeconds = 7.0f;
    float chaseSeconds = 20.0f;
    float frightenedSeconds = 8.0f;
    Tile inside;
    Tile outside;
    std::vector<GhostSetup> ghosts;
    std::vector<TileRect> blindZones;

    // The settings, or nothing (logged with the file and what is wrong).
    static std::optional<MazeSettings> Load(const std::filesystem::path& file);
    // The same from the file's text (`origin` names it in the log).
    static std::optional<MazeSettings> Parse(const std::string& text, const std::string& origin);
};

}  // namespace game::maze
