/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle. A
 * setter stores its values and moves the rectangle through ApplyPosition; where the rectangle
 * itself may change, RefreshLayout also reports a new size to the layout engine and refreshes the
 * children, whose anchors depend on it. A local position written from elsewhere arrives in
 * OnChanged, which works the anchored position back out of it. The size is computed on demand from
 * the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutEngine.h"

#include <algorithm>

namespace zv {
namespace {

float& On(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    RefreshLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    // A move changes neither the size nor the rectangle the children are anchored to, so no full
    // refresh is needed.
    ApplyPosition();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SetGeometry(anchoredPosition_, v);
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    RefreshLayout();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moving this corner by d takes d off the size, and shifting the position by d times (1 -
    // pivot) keeps the opposite corner still. With pivot 0.5 and d = 10, the position moves 5 and
    // the size loses 10.
    const Vector2 d = v - offsetMin();
    SetGeometry(anchoredPosition_ + Vector2::Scale(d, Vector2::One() - pivot_), sizeDelta_ - d);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    SetGeometry(anchoredPosition_ + Vector2::Scale(d, pivot_), sizeDelta_ + d);
}

void RectTransform::SetGeometry(Vector2 anchoredPosition, Vector2 sizeDelta) {
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    RefreshLayout();
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* p = parent();
    if (p != typedParent_) {
        // Layout asks for this many times a frame: the type check is done once per parent.
        typedParent_ = p;
        parentRect_ = dynamic_cast<const RectTransform*>(p);
    }
    return parentRect_;
}

Rect RectTransform::ParentRect() const {
    if (parent() == nullptr) return {0.0f, 0.0f, Screen::kReferenceWidth, Screen::kReferenceHeight};
    const RectTransform* rt = ParentRectTransform();
    return rt != nullptr ? rt->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = ParentRect().size();
    // Anchors that differ add their share of the parent: 0 to 1 in a 400 wide parent with a size
    // delta of -20 gives 380.
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    // The reference lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with
    // pivot 0.5 give 0.4 of the parent.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vector2::Scale(p.size(), anchor);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().size();
    Vector2 span = anchorMax_ - anchorMin_;
    Vector2 sd = sizeDelta_;
    // Solves the size formula of rect() for the size delta: 300 wanted in a 400 wide parent with
    // anchors 0 to 1 gives -100.
    On(sd, axis) = size - On(parentSize, axis) * On(span, axis);
    SetGeometry(anchoredPosition_, sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Top || edge == Edge::Bottom ? Axis::Vertical : Axis::Horizontal;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    // The anchors are written without a refresh of their own, so that SetGeometry refreshes once
    // with all values in place. As they now coincide on this axis, the size delta is the size
    // itself.
    On(anchorMin_, axis) = On(anchorMax_, axis) = far ? 1.0f : 0.0f;
    Vector2 sd = sizeDelta_, pos = anchoredPosition_;
    On(sd, axis) = size;
    const float p = On(pivot_, axis);
    // Far edges count inwards as negative: inset 10, size 100 and pivot 0.5 give -60 from the
    // right or top, and 60 from the left or bottom.
    On(pos, axis) = far ? -inset - size * (1.0f - p) : inset + size * p;
    SetGeometry(pos, sd);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    SetGeometry({left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y},
                {-(left + right), -(bottom + top)});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Vector3 local = InverseTransformPoint({point.x, point.y, 0.0f});
    return rect().Contains(local.xy());
}

void RectTransform::ApplyPosition() {
    knownParent_ = parent();
    const Vector2 target = AnchorReference() + anchoredPosition_;
    lastLocal_ = target;
    const Vector3 current = localPosition();
    if (current.xy() == target) return;
    // OnChanged returns at once while this is set, so the write is not taken for a move from
    // outside.
    applying_ = true;
    SetLocalPosition({target.x, target.y, current.z});
    applying_ = false;
}

void RectTransform::RefreshLayout() {
    if (gameObject() == nullptr) return;
    ApplyPosition();
    // lastSize_ starts at -1, so even a rectangle of size zero is reported on its first refresh.
    if (const Vector2 now = size(); now != lastSize_) {
        lastSize_ = now;
        LayoutEngine::MarkDirty(*gameObject());
    }
    // Needed even at an unchanged size, as a new pivot shifts the rectangle the children are
    // anchored to. The walk does not go below a child with a plain Transform.
    for (const auto& child : gameObject()->Children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->RefreshLayout();
    }
}

// Shown or hidden, it joins or leaves its parent's layout.
void RectTransform::OnEnable() {
    if (gameObject() != nullptr) LayoutEngine::MarkDirty(*gameObject());
}
void RectTransform::OnDisable() {
    if (gameObject() != nullptr) LayoutEngine::MarkDirty(*gameObject());
}

void RectTransform::OnSiblingIndexChanged() {
    // Sibling order matters to the parent's layout, so the parent is marked and not this object.
    if (gameObject() != nullptr && gameObject()->Parent() != nullptr)
        LayoutEngine::MarkDirty(*gameObject()->Parent());
}

void RectTransform::OnChanged() {
    if (applying_ || gameObject() == nullptr) return;
    const Vector2 local = localPosition().xy();
    if (parent() != knownParent_) {
        LayoutEngine::MarkHierarchyDirty();
        CanvasGroup::NoteHierarchyChanged();
    }
    if (parent() != knownParent_ && local == lastLocal_) {
        // Under another parent with its local values kept: the anchors place it anew.
        RefreshLayout();
        return;
    }
    // Any other change counts as a move, also under a new parent when the local position changed
    // with it. With the reference at (200, 100), a local position of (230, 100) becomes an
    // anchored position of (30, 0).
    knownParent_ = parent();
    anchoredPosition_ = local - AnchorReference();
    lastLocal_ = local;
}

}  // namespace zv
