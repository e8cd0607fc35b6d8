#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutEngine.h"

#include <vector>

namespace zv {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Base of the layout groups: places the active children (those without ignoreLayout) inside
// the padded rectangle, the whole block aligned by childAlignment.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p) {
        padding_ = p;
        LayoutEngine::MarkDirty(*this);
    }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) {
        alignment_ = a;
        LayoutEngine::MarkDirty(*this);
    }

    // Size the group needs for its children along an axis (0 width, 1 height); width as in
    // LayoutEngine::Preferred.
    virtual float PreferredSize(int axis, float width) const = 0;
    // Sizes and places the children in the group's current rectangle.
    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* OwnRect() const;
    // 0, 0.5 or 1 along an axis, for the alignment (y counted from the top).
    float AlignFraction(int axis) const;
    // Places a child with its top-left corner `x`, `y` pixels from the group's top-left corner.
    static void Place(RectTransform* child, float x, float y, float width, float height);

private:
    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace zv
