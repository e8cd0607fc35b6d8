/*
 * Retires a car, coin or gem by deactivating its own object.
 */
#include "game/minigames/runner/RoadItem.h"

#include "engine/core/GameObject.h"

namespace Assets::Src::Scripts::Zorb_Run {

void RoadItem::Disable() {
    gameObject()->SetActive(false);
}

}  // namespace Assets::Src::Scripts::Zorb_Run
