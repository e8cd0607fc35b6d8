/*
 * Shared groundwork of the layout groups: it registers them with the UI system while they are
 * enabled, gathers the children that take part and places them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zv {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject()->Children()) {
        if (LayoutEngine::TakesPart(*child)) out.push_back(dynamic_cast<RectTransform*>(child->transform()));
    }
    return out;
}

void LayoutGroup::OnEnable() {
    UISystem::Get().AddLayoutComponent(this);
}
void LayoutGroup::OnDisable() {
    UISystem::Get().RemoveLayoutComponent(this);
}

RectTransform* LayoutGroup::OwnRect() const {
    return dynamic_cast<RectTransform*>(transform());
}

float LayoutGroup::AlignFraction(int axis) const {
    // Counts the anchors row by row from the top left, three to a row: value 5 gives column 2 and
    // row 1, so 1 across and 0.5 down.
    const int i = static_cast<int>(alignment_);
    const int column = i % 3, row = i / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

// Each call re-anchors the child to that parent edge, so the anchors it had before are lost.
void LayoutGroup::Place(RectTransform* child, float x, float y, float width, float height) {
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, width);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, height);
}

}  // namespace zv
