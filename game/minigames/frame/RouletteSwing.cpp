/*
 * Places the object on a cosine of the scaled time added up so far, once in Awake and then on each
 * Update.
 */
#include "game/minigames/frame/RouletteSwing.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Assets::Scripts::Games::Roulette {

void RouletteSwing::Awake() {
    // Read before the first Place, which moves the object away from its centre.
    if (auto* rect = GetComponent<zv::RectTransform>()) _centre = rect->anchoredPosition().x;
    Place();
}

void RouletteSwing::Update() {
    _elapsed += zv::Time::deltaTime();
    Place();
}

void RouletteSwing::Place() {
    auto* rect = GetComponent<zv::RectTransform>();
    if (rect == nullptr || period <= 0.0f) return;
    const float phase = 2.0f * std::numbers::pi_v<float> * _elapsed / period;
    // With the defaults, x is centre - 400 at 0 s, the centre at 0.6 s and centre + 400 at 1.2 s.
    rect->SetAnchoredPosition({_centre - amplitude * std::cos(phase), rect->anchoredPosition().y});
}

}  // namespace Assets::Scripts::Games::Roulette
