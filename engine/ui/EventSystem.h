#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace zv {

class GameObject;

// Routes the mouse and fingers (all of them act as pointers) to the UI: enter/exit, press,
// release, click, drags and the wheel go to the topmost raycast target's handlers; keyboard
// focus goes to the selected object. Runs in the input phase of every frame, replaying the
// frame's pointer steps in order.
class EventSystem {
public:
    static EventSystem& Get();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Moves the focus: OnDeselect to the old object, OnSelect to the new one.
    void SetSelectedGameObject(GameObject* object);
    // Is the pointer over a raycast target (any pointer with kAnyPointer)?
    bool IsPointerOverGameObject(int pointerId = kAnyPointer) const;
    // Distance the pointer must travel from the press before a drag begins (reference pixels).
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void Process(const Input& input);

    static constexpr int kAnyPointer = -100;

private:
    void Press(PointerEventData& d);
    void Move(PointerEventData& d);
    void Release(PointerEventData& d, bool canceled);
    void UpdateHover(PointerEventData& d, GameObject* target);
    void Scroll(Vector2 delta, Vector2 position);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.0f;
};

}  // namespace zv
