/*
 * Sets the time scale to zero; PauseMenuContinueGame restores it.
 */
#include "game/minigames/frame/DeathMenuPause.h"

#include "engine/core/Time.h"

namespace Assets::Scripts::Games {

void DeathMenuPause::pause() {
    zv::Time::SetTimeScale(0.0f);
}

}  // namespace Assets::Scripts::Games
