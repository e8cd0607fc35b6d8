#pragma once

namespace zv {
class Scene;
}

namespace game {

// "MainMenu": the main menu on its own, with the long-lived services it needs (game core, profile,
// analytics). The menu is added once the profile has loaded, as the start-up sequence ensures for
// the game's main scene. For screenshots, scripts and benchmarks of the menu.
void BuildMainMenuPreview(zv::Scene& scene);

}  // namespace game
