#pragma once

namespace zv {
class SceneManager;
}

namespace game {

// Registers every scene of the game by name: the boot chain, the main scene, the galleries and
// each mini-game of the mini-game table whose scene exists. Every scene but the boot chain
// ("Boot", "Startup", "LoadScene") is built over the long-lived services (EnsureServices), so
// any of them can be the first scene of a run.
void RegisterGameScenes(zv::SceneManager& scenes);

// What the game sets up once per process just before its first scene: the first analytics
// activation, the stored data assets, and the hooks that let automation scripts see the profile
// and the events.
void StartGameServices();

// The scene the game opens with: the cache check, which opens the start-up screen.
inline constexpr const char* kFirstScene = "Boot";

}  // namespace game
