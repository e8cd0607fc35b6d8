#pragma once

namespace zv {
class Scene;
}

namespace game {

// "Boot", the first scene: the cache check keyed on the build marker, which then opens "Startup".
void BuildBootScene(zv::Scene& scene);

}  // namespace game
