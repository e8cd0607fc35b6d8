/*
 * Works out where a graphic appears and draws it: its shadow copies first, then the graphic itself
 * on top, all through the subclass's DrawContent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <cmath>

namespace zv {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Placement Graphic::ComputePlacement(Vector2& scale) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    const Vector3 pivot = rt->position();
    const Vector3 s = rt->lossyScale();
    const Vector3 turn = rt->eulerAngles() * Mathf::Deg2Rad;
    // A flat element turned about y (x) shows narrower (shorter), as a camera straight on sees it.
    scale = {std::fabs(s.x * std::cos(turn.y)), std::fabs(s.y * std::cos(turn.x))};
    const Rect r = rt->rect();
    // The rectangle is relative to the pivot and left unrotated; the turn about z is handed on as
    // an angle with the pivot.
    return {{pivot.x + r.x * scale.x, pivot.y + r.y * scale.y, r.width * scale.x, r.height * scale.y},
            {pivot.x, pivot.y},
            rt->eulerAngles().z};
}

void Graphic::Draw(Graphics& graphics, float groupAlpha) {
    GraphicDraw d;
    d.where = ComputePlacement(d.scale);
    if (d.where.rect.width <= 0.0f || d.where.rect.height <= 0.0f) return;
    d.alpha = groupAlpha;
    for (const Shadow* effect : gameObject()->GetComponents<Shadow>()) {
        if (!effect->enabled()) continue;
        const Color c = effect->effectColor();
        GraphicDraw copy = d;
        // The shadow fades with its graphic: effect alpha 0.5, colour alpha 0.8, tint 1 and group
        // 0.5 give 0.2.
        copy.color = c.WithAlpha(c.a * color_.a * tint_.a * groupAlpha);
        copy.softness = effect->softness();
        copy.effect = true;
        for (Vector2 offset : effect->Offsets()) {
            // Starts again from the unshifted placement, otherwise the offsets would add up from
            // copy to copy. The pivot moves along, so a rotated copy keeps its shape.
            copy.where = d.where;
            copy.where.rect.x += offset.x;
            copy.where.rect.y += offset.y;
            copy.where.pivot += offset;
            DrawContent(graphics, copy);
        }
    }
    const Color c = color_ * tint_;
    d.color = c.WithAlpha(c.a * groupAlpha);
    DrawContent(graphics, d);
}

void Graphic::OnEnable() {
    LayoutEngine::MarkDirty(*this);
}
void Graphic::OnDisable() {
    LayoutEngine::MarkDirty(*this);
}

// By default a graphic asks for the size it already has, or zero without a rectangle.
Vector2 Graphic::PreferredSize(float) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->size() : Vector2{};
}

}  // namespace zv
