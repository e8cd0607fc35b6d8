#pragma once

namespace game {

// "SampleScene", the main scene: the main menu.
void BuildSampleScene();

}  // namespace game
