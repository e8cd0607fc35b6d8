#pragma once

namespace zv {
class SceneManager;
}

namespace game {

// Registers every scene of the game by name.
void RegisterGameScenes(zv::SceneManager& scenes);

// The scene the game opens with.
inline constexpr const char* kFirstScene = "Empty";

}  // namespace game
