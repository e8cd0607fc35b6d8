#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

#include <array>

namespace zv {

// The UI's transform: a rectangle placed relative to its parent's rectangle (reference pixels).
// Anchors (0 to 1 of the parent) say where the corners follow the parent; the pivot (0 to 1 of
// this rectangle) is the point the anchored position places, the rectangle turns and scales
// about, and that stays put when the size changes. A root's parent rectangle is the screen.
// localPosition is kept in step: writing it (tweens, SetParent) moves the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { ++created_; }
    // How many were ever made: a new one may wait for the UI's next full pass to be placed.
    static unsigned long long createdCount() { return created_; }
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Both anchors at once; one point, or a stretch when they differ.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
    }
    void SetOffsetMax(Vector2 v);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along an axis keeping the anchors (and the pivot point).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` pixels in, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Bounds of the world corners.
    Rect WorldRect() const;
    // Is the world point inside the (possibly turned) rectangle?
    bool ContainsWorldPoint(Vector2 point) const;
    // The parent's rectangle in the parent's space (the screen for a root; empty under a plain
    // Transform).
    Rect ParentRect() const;

    // Recomputes localPosition from the anchors, then the children's (their parent rectangle may
    // have changed). Setters do it at once; the UI does it for new rectangles.
    void RefreshLayout();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnChanged() override;
    void OnSiblingIndexChanged() override;

private:
    Vector2 AnchorReference() const;
    const RectTransform* ParentRectTransform() const;
    void ApplyPosition();
    void SetGeometry(Vector2 anchoredPosition, Vector2 sizeDelta);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    const Transform* knownParent_ = nullptr;
    Vector2 lastLocal_;                                  // localPosition as last placed or seen
    Vector2 lastSize_{-1.0f, -1.0f};                     // the size layout last heard of
    mutable const Transform* typedParent_ = nullptr;     // the parent parentRect_ was found for
    mutable const RectTransform* parentRect_ = nullptr;  // that parent, if it is a RectTransform
    static inline unsigned long long created_ = 0;
    bool applying_ = false;
};

}  // namespace zv
