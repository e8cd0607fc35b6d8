/*
 * Answers the layout's questions about an object's sizes from its enabled components, and passes
 * dirty marks on to the running UI system. The size queries and TakesPart go through InfoOf, which
 * searches the components anew or, while a Batch lives, keeps the result in one shared cache.
 * Explicit LayoutElement values win over sizes computed from content.
 */
#include "engine/ui/LayoutEngine.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <unordered_map>

namespace zv {
namespace {

// The components of an object that the layout reads.
struct Info {
    const RectTransform* rect = nullptr;
    const LayoutElement* element = nullptr;  // enabled only
    const LayoutGroup* group = nullptr;
    const Graphic* graphic = nullptr;
};

// The first enabled component of each kind wins; later ones of that kind are ignored.
Info Lookup(const GameObject& o) {
    Info info;
    info.rect = dynamic_cast<const RectTransform*>(o.transform());
    for (const auto& c : o.Components()) {
        if (c->IsDestroying() || !c->enabled()) continue;
        if (info.element == nullptr) info.element = dynamic_cast<const LayoutElement*>(c.get());
        if (info.group == nullptr) info.group = dynamic_cast<const LayoutGroup*>(c.get());
        if (info.graphic == nullptr) info.graphic = dynamic_cast<const Graphic*>(c.get());
    }
    return info;
}

struct InfoCache {
    // Number of live batches. Nested ones share the cache, and it is emptied when the last one
    // ends.
    int batches = 0;
    std::unordered_map<const GameObject*, Info> infos;
};

InfoCache& Cache() {
    static InfoCache cache;
    return cache;
}

Info InfoOf(const GameObject& o) {
    InfoCache& cache = Cache();
    // Outside a batch nothing would clear old entries, so nothing is stored.
    if (cache.batches == 0) return Lookup(o);
    const auto it = cache.infos.find(&o);
    if (it != cache.infos.end()) return it->second;
    return cache.infos.emplace(&o, Lookup(o)).first->second;
}

float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

LayoutEngine::Batch::Batch() {
    ++Cache().batches;
}

LayoutEngine::Batch::~Batch() {
    // The entries are raw pointers to objects and components, so they must not outlive the batch.
    if (--Cache().batches == 0) Cache().infos.clear();
}

void LayoutEngine::MarkDirty(const GameObject& object) {
    // With no engine or no UI system running, the mark is simply dropped.
    if (!Engine::HasCurrent()) return;
    if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->MarkLayoutDirty(object);
}

void LayoutEngine::MarkDirty(const Component& component) {
    if (const GameObject* o = component.gameObject()) MarkDirty(*o);
}

void LayoutEngine::MarkHierarchyDirty() {
    if (!Engine::HasCurrent()) return;
    if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->MarkAllLayoutDirty();
}

bool LayoutEngine::TakesPart(const GameObject& o) {
    // Only the object's own active flag counts here, not those of its parents.
    if (!o.activeSelf()) return false;
    const Info info = InfoOf(o);
    return info.rect != nullptr && (info.element == nullptr || !info.element->ignoreLayout());
}

float LayoutEngine::Preferred(const GameObject& o, int axis, float width) {
    const Info info = InfoOf(o);
    if (info.element != nullptr) {
        const float v = axis == 0 ? info.element->preferredWidth() : info.element->preferredHeight();
        // Zero counts as set: a preferred width of 0 gives 0, while -1 falls through to the
        // content.
        if (v >= 0.0f) return v;
    }
    const float w = width >= 0.0f ? width : (info.rect != nullptr ? info.rect->size().x : 0.0f);
    // A group comes before a graphic, so a panel with both an image and a layout group is sized by
    // the group.
    if (info.group != nullptr) return info.group->PreferredSize(axis, w);
    if (info.graphic != nullptr) return On(info.graphic->PreferredSize(w), axis);
    return info.rect != nullptr ? On(info.rect->size(), axis) : 0.0f;
}

float LayoutEngine::Min(const GameObject& o, int axis) {
    const LayoutElement* e = InfoOf(o).element;
    const float v = e == nullptr ? -1.0f : (axis == 0 ? e->minWidth() : e->minHeight());
    // An unset minimum becomes 0, so callers never see the negative marker.
    return v >= 0.0f ? v : 0.0f;
}

float LayoutEngine::Flexible(const GameObject& o, int axis) {
    const LayoutElement* e = InfoOf(o).element;
    const float v = e == nullptr ? -1.0f : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
    return v >= 0.0f ? v : 0.0f;
}

}  // namespace zv
