#include "game/core/StartupBar.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

#include <fmt/format.h>

#include <cmath>

namespace Src::Startup::UI {

void StartupBar::Setup(int minValue, int maxValue) {
    if (!_progressSlider) {
        zv::Log::Error("[StartupBar::Setup] No progress slider");
        return;
    }
    _progressSlider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    _progressSlider->SetValue(static_cast<float>(minValue));
}

void StartupBar::Process(int value) {
    if (!_progressSlider || !_progressLabel) {
        zv::Log::Error("[StartupBar::Process] No progress slider or label");
        return;
    }
    // Floats print in their shortest form: 10.0 reads "10".
    _progressLabel->SetText(fmt::format("{}/{}", value, _progressSlider->maxValue()));
    _sequence.Kill();
    const float target = static_cast<float>(value);
    // Current value over target, not the distance to go. A step numbered 0 (or below) would make
    // it undefined or negative: such a bar jumps at once.
    const float duration = _progressSlider->value() / target;
    _sequence = zv::Sequence::Create();
    _sequence.Append(
        zv::UiTween::Value(_progressSlider, target, std::isfinite(duration) && duration > 0 ? duration : 0));
}

}  // namespace Src::Startup::UI
