#pragma once

namespace game {

// "Boot", the first scene: the cache check keyed on the build marker, which then opens "Startup".
void BuildBootScene();

}  // namespace game
