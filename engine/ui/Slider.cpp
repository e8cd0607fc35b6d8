/*
 * Turns pointer positions into a value within a range and shows that value by moving anchors.
 * Range changes and the value setters all go through Set, which limits the value, stores it,
 * updates the visuals and then notifies. A press or drag reaches it by way of SetFromPointer and
 * SetNormalizedValue. The direction only decides which axis and which end the normalized value is
 * measured from, for the visuals and the pointer alike.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace zv {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A max below min collapses the range onto min: SetRange(5, 2) gives 5 to 5, and
    // normalizedValue() is then 0.
    max_ = max < min ? min : max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::Clamp(float v) const {
    float c = Mathf::Clamp(v, min_, max_);
    if (whole_) c = std::round(c);
    return c;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    // Compared after clamping, so dragging on past an end that is already reached raises nothing.
    const bool changed = c != value_;
    value_ = c;
    UpdateVisuals();
    // Raised last, so handlers already see the new value and the moved fill and handle.
    if (changed && notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical() ? 1 : 0;
    auto along = [axis](Vector2 v, float a) {
        if (axis == 0)
            v.x = a;
        else
            v.y = a;
        return v;
    };
    if (RectTransform* f = fill_.Get()) {
        // The fill spans from the start end to the value.
        const Vector2 min = along(Vector2::Zero(), Reversed() ? 1.0f - t : 0.0f);
        // Reversed with t = 0.25, the fill runs from 0.75 to 1 along the axis; across it, the
        // anchors span 0 to 1.
        const Vector2 max = along(Vector2::One(), Reversed() ? 1.0f : t);
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handle_.Get()) {
        const float at = Reversed() ? 1.0f - t : t;
        h->SetAnchors(along(Vector2::Zero(), at), along(Vector2::One(), at));
    }
}

void Slider::SetFromPointer(Vector2 position) {
    // The area the handle or the fill moves in, else the slider itself.
    RectTransform* area = dynamic_cast<RectTransform*>(transform());
    if (RectTransform* h = handle_.Get(); h != nullptr && h->parent() != nullptr) {
        area = dynamic_cast<RectTransform*>(h->parent());
    } else if (RectTransform* f = fill_.Get(); f != nullptr && f->parent() != nullptr) {
        area = dynamic_cast<RectTransform*>(f->parent());
    }
    if (area == nullptr) return;
    const Rect r = area->rect();
    const Vector2 local = area->InverseTransformPoint({position.x, position.y, 0.0f}).xy();
    const float size = Vertical() ? r.height : r.width;
    // An area with no extent along the axis would make the division below meaningless, so the
    // value stays as it is.
    if (size <= 0.0f) return;
    float t = Mathf::Clamp01(Vertical() ? (local.y - r.yMin()) / size : (local.x - r.xMin()) / size);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace zv
