#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace zv {

// What the canvas groups above a graphic add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Visits the graphics of one canvas in drawing order (hierarchy order, parents first), skipping
// inactive objects, disabled graphics and nested canvases that draw on their own, with the
// canvas groups' state and the masks' clipping (world rectangles) pushed and popped around
// each masked subtree. The visitor has Visit(Graphic&, const GroupState&), PushClip(Rect) and
// PopClip().
template <typename Visitor>
class CanvasWalker {
public:
    explicit CanvasWalker(Visitor& visitor) : visitor_(visitor) {}

    void Walk(Canvas& canvas) { Walk(*canvas.gameObject(), GroupState{}, true); }

private:
    void Walk(GameObject& o, GroupState state, bool start) {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        if (!start) {
            const Canvas* c = o.GetComponent<Canvas>();
            if (c != nullptr && c->enabled() && c->DrawsSeparately()) return;
        }
        for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups()) state = GroupState{};
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        }
        const RectMask2D* mask = o.GetComponent<RectMask2D>();
        const auto* rt = dynamic_cast<const RectTransform*>(o.transform());
        const bool clips = mask != nullptr && mask->enabled() && rt != nullptr;
        if (clips) visitor_.PushClip(rt->WorldRect());
        for (Graphic* g : o.GetComponents<Graphic>()) {
            if (g->enabled()) visitor_.Visit(*g, state);
        }
        for (const auto& child : o.Children()) Walk(*child, state, false);
        if (clips) visitor_.PopClip();
    }

    Visitor& visitor_;
};

}  // namespace zv
