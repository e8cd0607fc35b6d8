/*
 * Resizes its own rectangle to the minimum or preferred size that the layout engine reports, and
 * is registered with the UI system only while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zv {

void ContentSizeFitter::OnEnable() {
    UISystem::Get().AddLayoutComponent(this);
}
void ContentSizeFitter::OnDisable() {
    UISystem::Get().RemoveLayoutComponent(this);
}

void ContentSizeFitter::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    const GameObject& o = *gameObject();
    auto size = [&o](FitMode mode, int axis, float width) {
        return mode == FitMode::MinSize ? LayoutEngine::Min(o, axis)
                                        : LayoutEngine::Preferred(o, axis, width);
    };
    // Width goes first because the vertical fit measures against rt->size().x, which must already
    // be the new width for wrapped text; -1 means no width is known yet.
    if (horizontal_ != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size(horizontal_, 0, -1.0f));
    if (vertical_ != FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size(vertical_, 1, rt->size().x));
}

}  // namespace zv
