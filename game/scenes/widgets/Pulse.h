#pragma once

#include "engine/core/Component.h"

namespace game::widgets {

// Breathes its object's graphic: the alpha eases from the graphic's own down to `low` and back,
// `period` seconds each way, in real time. Only while the object is shown, so a hidden panel's
// glows cost nothing (a looping tween would run behind it).
class Pulse : public zv::Component {
public:
    float low = 0.35f;
    float period = 0.9f;

    void Start() override;
    void Update() override;

private:
    float high_ = 1.0f;
};

}  // namespace game::widgets
