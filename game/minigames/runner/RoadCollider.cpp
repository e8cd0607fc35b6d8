/*
 * Retires the whole road piece, not just the marker, by deactivating the piece's object.
 */
#include "game/minigames/runner/RoadCollider.h"

#include "engine/core/GameObject.h"
#include "game/minigames/runner/Road.h"

namespace Assets::Src::Scripts::Zorb_Run {

void RoadCollider::Disable() {
    if (_road) _road->gameObject()->SetActive(false);
}

}  // namespace Assets::Src::Scripts::Zorb_Run
