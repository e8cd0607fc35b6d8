#pragma once

namespace game {

// "LoadScene": a random background and tip with the attention panel, then the loading panel and
// "SampleScene".
void BuildLoadScene();

}  // namespace game
