#pragma once

#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace zv {

// A value between minValue and maxValue (whole numbers if asked), shown by a fill bar that grows
// from the start and a handle at the value. Pressing or dragging on it sets the value where the
// pointer is while it is interactable. onValueChanged gets every change of the value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    HandlerList<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* r);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 position);
    bool Vertical() const {
        return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace zv
