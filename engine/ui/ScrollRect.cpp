/*
 * Scrolls a content rectangle within a viewport by writing its anchored position. The drag
 * handlers follow the pointer from where the drag began, and the wheel moves the content in steps.
 * LateUpdate does what needs time: it springs back, coasts, measures the velocity during a drag
 * and raises onValueChanged when the position differs from the last one it saw. All of them ask
 * CalculateOffset how far the content is out of bounds. OnDrag has no effect unless OnBeginDrag
 * came first.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Movement past an end is damped so the content follows the finger less and less.
float RubberDelta(float overStretching, float viewSize) {
    // Approaches the view size without reaching it: in a view of 500, a pull of 100 shows as about
    // 50 and one of 1000 as about 262.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) by a polynomial, which stays stable for long frames.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step reaches or passes the target; the value is then pinned there and the
    // velocity becomes zero, so the spring does not swing past.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Vector2 ScrollRect::LocalPoint(Vector2 screen) const {
    return viewport()->InverseTransformPoint({screen.x, screen.y, 0.0f}).xy();
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    const RectTransform* vp = viewport();
    const RectTransform* c = content_.Get();
    if (vp == nullptr || c == nullptr) return b;
    b.view = vp->rect();
    // The corners are taken through world space into the viewport's space, so scaled or turned
    // content can be compared with the view directly.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = vp->InverseTransformPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Content smaller than the view rests at its top-left corner.
    x1 = std::max(x1, x0 + b.view.width);
    // Extends the bottom only, so the top edge decides: content from -200 to 0 in a view 500 high
    // counts as -500 to 0.
    y0 = std::min(y0, y1 - b.view.height);
    b.content = Rect::MinMax(x0, y0, x1, y1);
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds b = ComputeBounds();
    const Vector2 min = b.content.min() + delta, max = b.content.max() + delta;
    if (horizontal_) {
        // The content counts as at least as large as the view, so a gap can open at one end only.
        // A view from 0 to 100 with content from 20 to 320 gives -20.
        if (min.x > b.view.xMin()) {
            offset.x = b.view.xMin() - min.x;
        } else if (max.x < b.view.xMax()) {
            offset.x = b.view.xMax() - max.x;
        }
    }
    if (vertical_) {
        if (max.y < b.view.yMax()) {
            offset.y = b.view.yMax() - max.y;
        } else if (min.y > b.view.yMin()) {
            offset.y = b.view.yMin() - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds b = ComputeBounds();
    const float hidden = b.content.width - b.view.width;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.0f) return b.view.xMin() > b.content.xMin() ? 1.0f : 0.0f;
    // The hidden share lying before the view: view minimum 0, content minimum -150 and 600 hidden
    // give 0.25.
    return (b.view.xMin() - b.content.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds b = ComputeBounds();
    const float hidden = b.content.height - b.view.height;
    if (hidden <= 0.0f) return b.view.yMin() > b.content.yMin() ? 1.0f : 0.0f;
    return (b.view.yMin() - b.content.yMin()) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const Bounds b = ComputeBounds();
    Vector2 viewMin = b.view.min(), contentMin = b.content.min(), viewSize = b.view.size(),
            contentSize = b.content.size();
    const float hidden = At(contentSize, axis) - At(viewSize, axis);
    // The getters' formula turned round: 0.25 with 600 hidden and a view minimum of 0 puts the
    // content minimum at -150. The position is then shifted by the difference, on a locked axis
    // too, since SetContentPosition is bypassed.
    const float targetMin = At(viewMin, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vector2 position = c->anchoredPosition();
    At(position, axis) += targetMin - At(contentMin, axis);
    c->SetAnchoredPosition(position);
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (content_.Get() == nullptr) return;
    dragging_ = true;
    pointerStart_ = LocalPoint(e.position);
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!dragging_ || c == nullptr) return;
    // Measured from the start of the drag and not from the last event, so the content is back
    // under the pointer once a pull past the end is undone.
    Vector2 position = contentStart_ + (LocalPoint(e.position) - pointerStart_);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // First brings the content fully into bounds; the elastic type then gives back a damped part.
    // In a view of 500, 100 too far is an offset of -100, of which about 50 is returned.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 view = ComputeBounds().view.size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is left alone, so LateUpdate lets the content coast on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    Vector2 delta = e.scrollDelta;
    // A one-way view takes either wheel direction.
    if (vertical_ && !horizontal_ && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0.0f, delta.x};
    // The sign is turned so that a notch that would lead to the top in a vertical view leads to
    // the left end here.
    if (horizontal_ && !vertical_ && std::fabs(delta.y) > std::fabs(delta.x)) delta = {-delta.y, 0.0f};
    Vector2 position = c->anchoredPosition() + Vector2{-delta.x, -delta.y} * scrollSensitivity_;
    // Applies to the elastic type as well, so the wheel does not stretch past an end.
    if (movementType_ != MovementType::Unrestricted)
        position += CalculateOffset(position - c->anchoredPosition());
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const RectTransform* vp = viewport();
    const Rest now{c->anchoredPosition(), c->rect().size(), vp != nullptr ? vp->rect().size() : Vector2{}};
    // rest_ is filled only when nothing moves, so a new position, content size or view size is
    // enough to resume the work.
    if (!dragging_ && rest_ == now) return;
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            Vector2 off = offset;
            float& v = At(velocity_, axis);
            float& p = At(position, axis);
            if (movementType_ == MovementType::Elastic && At(off, axis) != 0.0f) {
                p = SmoothDamp(p, p + At(off, axis), v, elasticity_, dt);
                // Speeds below one pixel a second are cut to zero; otherwise the decay would go on
                // and rest would come late.
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia_) {
                // The power makes the decay independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after one second.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 fresh = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends over several frames, a fifth of the way in a frame of 0.02 s, so one jerky frame
        // does not decide the glide, and holding still before release lets it die down.
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Has to follow the velocity step, which needs the position of the previous pass.
    if (c->anchoredPosition() != previousPosition_) {
        previousPosition_ = c->anchoredPosition();
        onValueChanged.Raise(normalizedPosition());
    }
    const bool still = !dragging_ && velocity_ == Vector2{} && CalculateOffset({}) == Vector2{};
    rest_ = still ? std::optional<Rest>(Rest{c->anchoredPosition(), c->rect().size(),
                                             vp != nullptr ? vp->rect().size() : Vector2{}})
                  : std::nullopt;
}

}  // namespace zv
