#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace zv {

// One pointer (the mouse or a finger) as the event system tracks it; handlers receive it.
// Positions in reference pixels from the bottom-left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // movement since this pointer's previous event
    Vector2 pressPosition;
    Vector2 scrollDelta;  // mouse wheel notches
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    Ref<GameObject> pointerEnter;     // topmost target under the pointer
    Ref<GameObject> pointerPress;     // the handler that took the press
    Ref<GameObject> rawPointerPress;  // the target that was pressed
    Ref<GameObject> pointerDrag;      // the handler that receives the drag
};

}  // namespace zv
