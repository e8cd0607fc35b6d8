#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace zv {

// A scroll view: its content rectangle moves inside the viewport when dragged (with inertia,
// and a rubber band past the ends when elastic) or turned by the mouse wheel, vertically,
// horizontally or both. Put a RectMask2D on the viewport to clip the content to it. Content
// smaller than the viewport rests at its top-left. Normalized positions run from 0 (bottom,
// left) to 1 (top, right).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    HandlerList<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; the scroll view's own rectangle when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetDirections(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Reference pixels of movement per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds ComputeBounds() const;
    // How far the content must move back to be in bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    Vector2 LocalPoint(Vector2 screen) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    // The content and view as last seen at rest (in bounds, not moving): nothing to do until one
    // of them changes.
    struct Rest {
        Vector2 position, contentSize, viewSize;
        bool operator==(const Rest&) const = default;
    };
    std::optional<Rest> rest_;
};

}  // namespace zv
