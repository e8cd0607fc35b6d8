#pragma once

namespace zv {
class Scene;
}

namespace game {

// "LoadScene": a random background and tip with the attention panel, then the loading panel and
// "SampleScene".
void BuildLoadScene(zv::Scene& scene);

}  // namespace game
