#pragma once

#include "engine/core/Color.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace zv {

// An on/off control: a click flips it and raises onValueChanged with the new value. The
// checkmark graphic shows while it is on. As a switch, its knob slides to the right end and its
// track takes the on colour while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    HandlerList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return checkmark_.Get(); }
    void SetGraphic(Graphic* checkmark);
    void SetSwitchLook(RectTransform* knob, Graphic* track, Color onColor, Color offColor);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Show();

    bool isOn_ = true;
    Ref<Graphic> checkmark_;
    Ref<RectTransform> knob_;
    float knobInset_ = 0.0f;  // knob's distance from the track's end
    Ref<Graphic> track_;
    Color onColor_ = Color::White();
    Color offColor_ = Color::White();
};

}  // namespace zv
