#pragma once

namespace game {

// "Startup": the start-up steps under a progress bar, the disclaimer over a random loading
// background and tip, the start-up sound, then "SampleScene". Also starts the stall watchdog and
// paints the menu's pictures ahead on the worker threads.
void BuildStartupScene();

}  // namespace game
