#pragma once

namespace game {

// "SampleScene", the main scene: its long-lived services, then the main menu.
void BuildSampleScene();

}  // namespace game
