#pragma once

#include "engine/core/Vector2.h"

namespace zv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen; positions in reference pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace zv
