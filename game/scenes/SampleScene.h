#pragma once

namespace zv {
class Scene;
}

namespace game {

// "SampleScene", the main scene: its long-lived services, then the main menu.
void BuildSampleScene(zv::Scene& scene);

}  // namespace game
