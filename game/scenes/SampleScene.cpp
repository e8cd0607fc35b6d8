/*
 * Hands the whole scene to BuildMainMenu and adds nothing itself.
 */
#include "game/scenes/SampleScene.h"

#include "game/scenes/MainMenuBuilder.h"

namespace game {

void BuildSampleScene() {
    BuildMainMenu();
}

}  // namespace game
