#include "engine/ui/LayoutEngine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace zv {
namespace {

const LayoutElement* Element(const GameObject& o) {
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    return e != nullptr && e->enabled() ? e : nullptr;
}

float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

bool LayoutEngine::TakesPart(const GameObject& o) {
    if (!o.activeSelf() || dynamic_cast<const RectTransform*>(o.transform()) == nullptr) return false;
    const LayoutElement* e = Element(o);
    return e == nullptr || !e->ignoreLayout();
}

float LayoutEngine::Preferred(const GameObject& o, int axis, float width) {
    if (const LayoutElement* e = Element(o)) {
        const float v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        if (v >= 0.0f) return v;
    }
    const auto* rt = dynamic_cast<const RectTransform*>(o.transform());
    const float w = width >= 0.0f ? width : (rt != nullptr ? rt->size().x : 0.0f);
    if (const LayoutGroup* g = o.GetComponent<LayoutGroup>(); g != nullptr && g->enabled())
        return g->PreferredSize(axis, w);
    if (const Graphic* g = o.GetComponent<Graphic>(); g != nullptr && g->enabled())
        return On(g->PreferredSize(w), axis);
    return rt != nullptr ? On(rt->size(), axis) : 0.0f;
}

float LayoutEngine::Min(const GameObject& o, int axis) {
    const LayoutElement* e = Element(o);
    const float v = e == nullptr ? -1.0f : (axis == 0 ? e->minWidth() : e->minHeight());
    return v >= 0.0f ? v : 0.0f;
}

float LayoutEngine::Flexible(const GameObject& o, int axis) {
    const LayoutElement* e = Element(o);
    const float v = e == nullptr ? -1.0f : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
    return v >= 0.0f ? v : 0.0f;
}

void LayoutEngine::Apply(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    for (ContentSizeFitter* f : root.GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->Fit();
    for (LayoutGroup* g : root.GetComponents<LayoutGroup>())
        if (g->enabled()) g->Arrange();
    for (size_t i = 0; i < root.Children().size(); ++i) Apply(*root.Children()[i]);
}

}  // namespace zv
