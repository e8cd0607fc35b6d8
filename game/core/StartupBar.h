#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Src::Startup::UI {

// The start-up screen's progress bar: a slider that tweens to each started step's number, with
// a "step/maximum" label.
class StartupBar : public zv::Component {
public:
    // Scene data.
    zv::Ref<zv::Text> _progressLabel;
    zv::Ref<zv::Slider> _progressSlider;

    // The slider runs from minValue to maxValue and starts at minValue.
    void Setup(int minValue, int maxValue);
    // Shows "value/maximum" and tweens the bar to value over (current value ÷ value) seconds.
    void Process(int value);
    bool IsPlaying() const { return _sequence.IsPlaying(); }
    // Stops the fill where it is, without completing it.
    void Kill() { _sequence.Kill(); }

private:
    zv::Sequence _sequence;
};

}  // namespace Src::Startup::UI
