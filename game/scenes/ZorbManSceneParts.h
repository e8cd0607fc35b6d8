#pragma once

#include "game/minigames/maze/MazeSettings.h"
#include "game/scenes/MiniGameScene.h"

#include <vector>

class GameManager;
class Ghost;
class ZorbManPlayer;

namespace zv {
class Transform;
}

// The parts of the "ZorbMan" scene's builder: the board in the world, the overlay on the frame's
// score layer.
namespace game::zorbman {

// Layers of the board's objects; walls are on "Obstacle", which the ghosts' house rule names.
inline constexpr int kObstacleLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kGhostLayer = 10;
inline constexpr int kAreaLayer = 11;

// What the overlay and the frame wire up of the board.
struct MazeBoard {
    GameManager* manager = nullptr;
    ZorbManPlayer* player = nullptr;
    std::vector<Ghost*> ghosts;
};

// The board of `settings` under `world`, centred on the origin: wall tiles and their colliders,
// the door, nodes, pellets, tunnel ends, blind zones, the player with the marker ahead of it, the
// ghosts, and the game manager that runs them.
MazeBoard BuildMazeBoard(const maze::MazeSettings& settings, zv::Transform* world);

// The score overlay: score, best score, gems and lives, the swipe area over the board and the
// arrow pad; the maze's frame component on the camera, wired to the death menu.
void BuildMazeHud(const MiniGameScene& scene, const MazeBoard& board);

}  // namespace game::zorbman
