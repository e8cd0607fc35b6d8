#pragma once

#include "engine/ui/LayoutEngine.h"
#include "engine/ui/LayoutGroup.h"

namespace zv {

// Children in a row or a column with spacing between them. With childControl on an axis the
// group sets the children's sizes from their preferred sizes (and shares out free space by
// their flexible sizes; childForceExpand makes every child flexible); without it they keep
// their own sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        LayoutEngine::MarkDirty(*this);
    }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height) {
        control_[0] = width;
        control_[1] = height;
        LayoutEngine::MarkDirty(*this);
    }
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        expand_[0] = width;
        expand_[1] = height;
        LayoutEngine::MarkDirty(*this);
    }

    float PreferredSize(int axis, float width) const override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Slot {
        float size = 0.0f;  // the child's size along the axis
        float span = 0.0f;  // the space it takes (more than size when expanded but not controlled)
    };
    // The child's size along an axis before sharing out (its preferred size, or its own size).
    float Base(const RectTransform& child, int axis, float width) const;
    std::vector<Slot> MainAxis(const std::vector<RectTransform*>& children, float inner,
                               const std::vector<float>& widths) const;
    float CrossSize(const RectTransform& child, int axis, float inner, float width) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

}  // namespace zv
