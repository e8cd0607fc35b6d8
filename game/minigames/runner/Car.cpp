/*
 * Picks a random sprite whenever the car is enabled, as when RoadController::Place activates a
 * pooled one.
 */
#include "game/minigames/runner/Car.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Src::Scripts::Zorb_Run {

void Car::OnEnable() {
    if (!_spriteRenderer || _carSprites.empty()) return;
    // The upper bound is exclusive: 3 sprites give 0 to 2.
    const int index = zv::Random::Range(0, static_cast<int>(_carSprites.size()));
    _spriteRenderer->SetSprite(_carSprites[static_cast<size_t>(index)]);
}

}  // namespace Assets::Src::Scripts::Zorb_Run
