/*
 * Holds an on/off value and derives the look of the checkmark, track and knob from it in Show(),
 * which each change of value or parts calls again.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace zv {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::SetGraphic(Graphic* checkmark) {
    checkmark_ = checkmark;
    Show();
}

void Toggle::SetSwitchLook(RectTransform* knob, Graphic* track, Color onColor, Color offColor) {
    knob_ = knob;
    // The sign is dropped, so the knob may start at either end of the track.
    knobInset_ = knob != nullptr ? std::fabs(knob->anchoredPosition().x) : 0.0f;
    track_ = track;
    onColor_ = onColor;
    offColor_ = offColor;
    Show();
}

void Toggle::Show() {
    if (Graphic* c = checkmark_.Get()) c->SetEnabled(isOn_);
    if (Graphic* t = track_.Get()) t->SetColor(isOn_ ? onColor_ : offColor_);
    if (RectTransform* k = knob_.Get()) {
        const float x = isOn_ ? 1.0f : 0.0f;
        k->SetAnchors({x, 0.5f}, {x, 0.5f});
        k->SetPivot({x, 0.5f});
        // Anchor and pivot share an end, so the inset points inwards: with 4, x is -4 at the right
        // end and 4 at the left.
        k->SetAnchoredPosition({isOn_ ? -knobInset_ : knobInset_, k->anchoredPosition().y});
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace zv
