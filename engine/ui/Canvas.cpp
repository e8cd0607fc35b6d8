/*
 * Registers an enabled canvas with UISystem and, in camera mode, also with RenderSystem as a world
 * drawable. The outermost canvas decides the render mode for those nested in it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zv {

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// The search starts at the parent, so the canvas cannot find itself.
bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject()->Parent();
    return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on past the first canvas found, so the outermost one wins.
    for (GameObject* o = gameObject()->Parent(); o != nullptr; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

RenderMode Canvas::renderMode() const {
    if (isRootCanvas()) return renderMode_;
    return const_cast<Canvas*>(this)->rootCanvas()->renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    const bool registered = isActiveAndEnabled();
    // Unregisters before the mode changes and registers after it, so the canvas moves between the
    // two kinds of drawing.
    if (registered) Unregister();
    renderMode_ = mode;
    if (registered) Register();
}

int Canvas::DrawLayer() const {
    return gameObject()->layer();
}

void Canvas::Awake() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) {
        Log::Error(
            "[Canvas::Awake] '{}' has no RectTransform: create it with GameObject::Create<RectTransform>",
            name());
        return;
    }
    // Only a canvas without a parent is stretched; a nested one keeps its own layout.
    if (rt->parent() == nullptr) rt->Stretch();
}

void Canvas::OnEnable() {
    Register();
}
void Canvas::OnDisable() {
    Unregister();
}

void Canvas::Register() {
    UISystem::Get().AddCanvas(this);
    // Remembers the choice made here, so Unregister undoes exactly that even if the effective mode
    // has changed since.
    inWorld_ = renderMode() == RenderMode::ScreenSpaceCamera;
    if (inWorld_) RenderSystem::Get().AddWorldDrawable(this);
}

void Canvas::Unregister() {
    UISystem::Get().RemoveCanvas(this);
    if (inWorld_) RenderSystem::Get().RemoveWorldDrawable(this);
    inWorld_ = false;
}

void Canvas::DrawWorld(Graphics& graphics, const Camera&) {
    // A nested canvas without its own sorting is skipped, as it belongs to the canvas around it.
    if (DrawsSeparately()) UISystem::Get().DrawCanvas(graphics, *this);
}

}  // namespace zv
