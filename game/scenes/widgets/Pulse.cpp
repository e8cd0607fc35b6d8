/*
 * Swings a graphic's alpha between its starting value and `low`, computed from the clock rather
 * than accumulated, so pulses with equal periods stay in step.
 */
#include "game/scenes/widgets/Pulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <numbers>

namespace game::widgets {

void Pulse::Start() {
    if (const zv::Graphic* graphic = GetComponent<zv::Graphic>()) high_ = graphic->color().a;
}

void Pulse::Update() {
    zv::Graphic* graphic = GetComponent<zv::Graphic>();
    if (graphic == nullptr || period <= 0.0f) return;
    // In and out like a sine ease: 0 at the graphic's alpha, 1 at `low`.
    const double phase = std::fmod(zv::Time::unscaledTime(), 2.0 * period) / period;
    // With a period of 0.9, 0.45 s gives phase 0.5 and a half-way alpha; 0.9 s gives phase 1 and
    // `low`.
    const auto towardsLow = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * phase));
    zv::Color color = graphic->color();
    color.a = high_ + (low - high_) * towardsLow;
    graphic->SetColor(color);
}

}  // namespace game::widgets
