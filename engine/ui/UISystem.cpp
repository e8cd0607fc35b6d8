/*
 * Runs the UI through a frame: layout is brought up to date, input is routed, unpainted pictures
 * are painted and overlay canvases are drawn. Layout works by marking: changes put components in
 * the dirty set, and UpdateLayout runs those, parents before children. Drawing, hit tests, debug
 * outlines and the search for unpainted pictures share one pattern, a small visitor that
 * CanvasWalker takes over a canvas. Canvases and layout components are held as plain pointers, so
 * each has to be removed before it is destroyed.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Async.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutEngine.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace zv {
namespace {

// Scene, then sibling indices from the root down: sorting by it is hierarchy order.
std::vector<int> HierarchyPath(const GameObject* o) {
    std::vector<int> path;
    for (const GameObject* p = o; p != nullptr; p = p->Parent())
        path.push_back(p->transform()->GetSiblingIndex());
    const auto scenes = Engine::Current().Scenes().LoadedScenes();
    const auto it = std::find(scenes.begin(), scenes.end(), o->scene());
    // A scene that is not in the list gets the index one past the end and so sorts last.
    path.push_back(static_cast<int>(it - scenes.begin()));
    // Collected from the object upwards, then turned round: the third child of the first root in
    // the second scene gives {1, 0, 2}. Vectors compare element by element with a prefix first, so
    // a parent sorts before its descendants.
    std::reverse(path.begin(), path.end());
    return path;
}

struct DrawVisitor {
    Graphics& g;
    void Visit(Graphic& graphic, const GroupState& state) {
        if (state.alpha > 0.0f && !g.ClippedAway()) graphic.Draw(g, state.alpha);
    }
    void PushClip(Rect r) { g.PushClip(r); }
    void PopClip() { g.PopClip(); }
};

// Collects the graphics under a point. A graphic counts only if it is a raycast target, its group
// blocks raycasts, and the point is inside both the current clip and its rectangle.
struct RaycastVisitor {
    Vector2 point;
    std::vector<Graphic*> hits;  // in drawing order
    std::vector<Rect> clips;
    void Visit(Graphic& graphic, const GroupState& state) {
        if (!graphic.raycastTarget() || !state.blocksRaycasts) return;
        if (!clips.empty() && !clips.back().Contains(point)) return;
        const RectTransform* rt = graphic.rectTransform();
        if (rt != nullptr && rt->ContainsWorldPoint(point)) hits.push_back(&graphic);
    }
    // Each entry is already intersected with the ones below it, so Visit needs to test only the
    // last.
    void PushClip(Rect r) { clips.push_back(clips.empty() ? r : Rect::Intersect(clips.back(), r)); }
    void PopClip() { clips.pop_back(); }
};

// Applies the same raycast conditions as RaycastVisitor but ignores clips, so an element that is
// clipped away is still outlined.
struct OutlineVisitor {
    std::vector<DebugShape>& out;
    void Visit(Graphic& graphic, const GroupState& state) {
        const RectTransform* rt = graphic.rectTransform();
        if (!graphic.raycastTarget() || !state.blocksRaycasts || rt == nullptr) return;
        DebugShape shape{.color = Color(0.2f, 0.9f, 1.0f, 0.9f), .screenSpace = true};
        for (const Vector3& c : rt->GetWorldCorners()) shape.points.push_back(c.xy());
        out.push_back(std::move(shape));
    }
    void PushClip(Rect) {}
    void PopClip() {}
};

}  // namespace

UISystem::UISystem() {
    Engine& engine = Engine::Current();
    engine.System<Input>();  // input first: the events of a frame are read before they are routed
    RenderSystem& render = engine.System<RenderSystem>();
    render.AddLayer(this);  // both live as long as the engine; as a system it is also a debug source
}

UISystem& UISystem::Get() {
    return Engine::Current().System<UISystem>();
}

void UISystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

std::vector<Canvas*> UISystem::OrderedCanvases() const {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (Canvas* c : canvases_) {
        if (c->DrawsSeparately() && c->gameObject()->activeInHierarchy())
            entries.push_back(
                {c, c->renderMode() == RenderMode::ScreenSpaceOverlay, HierarchyPath(c->gameObject())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Camera canvases come first, whatever their sorting order, because overlays are drawn
        // over them.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        return a.path < b.path;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

void UISystem::UpdateLayout() {
    // Setters place rectangles at once; only one made under a parent since the last pass may
    // still sit where its transform was created.
    if (RectTransform::createdCount() != placedRects_) {
        // Recorded before the refresh, so a rectangle created during this pass changes the count
        // again and the next pass picks it up.
        placedRects_ = RectTransform::createdCount();
        for (Canvas* c : canvases_) {
            if (RectTransform* rt = c->rectTransform(); rt != nullptr && c->isRootCanvas())
                rt->RefreshLayout();
        }
        allLayoutDirty_ = true;
    }
    RunLayoutComponents();
}

void UISystem::AddLayoutComponent(Component* component) {
    layoutComponents_.push_back(component);
    // Indexed by object as well, so MarkLayoutDirty finds an object's components without searching
    // the whole list.
    layoutByObject_[component->gameObject()].push_back(component);
    layoutOrderDirty_ = true;
    dirtyLayout_.insert(component);
    MarkLayoutDirty(*component->gameObject());
}

void UISystem::RemoveLayoutComponent(Component* component) {
    std::erase(layoutComponents_, component);
    // Erasing keeps the remaining order valid, so removal needs no new sort, unlike adding.
    std::erase(layoutOrder_, component);
    dirtyLayout_.erase(component);
    const GameObject* o = component->gameObject();
    if (auto it = layoutByObject_.find(o); it != layoutByObject_.end()) {
        std::erase(it->second, component);
        if (it->second.empty()) layoutByObject_.erase(it);
    }
    // The object's ancestors may have been measuring this component's result, so they run again
    // even if the object has no layout component left.
    MarkLayoutDirty(*o);
}

void UISystem::MarkLayoutDirty(const GameObject& object) {
    // The next pass runs every component anyway, so single marks would add nothing.
    if (allLayoutDirty_) return;
    auto mark = [this](const GameObject* o) {
        const auto it = layoutByObject_.find(o);
        if (it == layoutByObject_.end()) return false;
        dirtyLayout_.insert(it->second.begin(), it->second.end());
        return true;
    };
    // The result is ignored on purpose of the walk: an object without layout components, such as a
    // plain label, still has to reach its parent's group.
    mark(&object);
    // The walk ends at the first ancestor without layout components. With a group on the parent
    // and on the grandparent but none above, both are marked and nothing higher is looked at.
    for (const GameObject* p = object.Parent(); p != nullptr && mark(p); p = p->Parent()) {
    }
}

void UISystem::SortLayoutComponents() {
    struct Entry {
        int depth;
        bool group;  // a fitter sizes its object before the object's group arranges the children
        Component* component;
    };
    std::vector<Entry> order;
    order.reserve(layoutComponents_.size());
    for (Component* c : layoutComponents_) {
        int depth = 0;
        for (const GameObject* o = c->gameObject()->Parent(); o != nullptr; o = o->Parent()) ++depth;
        order.push_back({depth, dynamic_cast<LayoutGroup*>(c) != nullptr, c});
    }
    // At equal depth false sorts before true, which puts fitters ahead of groups; the stable sort
    // leaves other ties in the order they were added.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.group < b.group;
    });
    layoutOrder_.clear();
    for (const Entry& e : order) layoutOrder_.push_back(e.component);
    layoutOrderDirty_ = false;
}

void UISystem::RunLayoutComponents() {
    if (!allLayoutDirty_ && dirtyLayout_.empty()) return;
    if (layoutOrderDirty_) SortLayoutComponents();
    // Cleared before the runs because MarkLayoutDirty returns at once while it is set, and changes
    // made by the runs would then go unrecorded.
    const bool all = std::exchange(allLayoutDirty_, false);
    const LayoutEngine::Batch batch;
    const std::vector<Component*> order = layoutOrder_;  // a run may take a component out
    for (Component* c : order) {
        // Taken off before it runs: what its own run changes below it marks it again.
        if (dirtyLayout_.erase(c) == 0 && !all) continue;
        ++layoutRuns_;
        if (auto* group = dynamic_cast<LayoutGroup*>(c)) {
            group->Arrange();
        } else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c)) {
            fitter->Fit();
        }
    }
}

std::vector<Graphic*> UISystem::RaycastAll(Vector2 point) {
    RaycastVisitor visitor{point, {}, {}};
    CanvasWalker<RaycastVisitor> walker(visitor);
    for (Canvas* c : OrderedCanvases()) walker.Walk(*c);
    // Hits arrive in drawing order, so the last one is on top; reversing puts it at the front,
    // where RaycastTopmost takes it.
    std::reverse(visitor.hits.begin(), visitor.hits.end());
    return visitor.hits;
}

Graphic* UISystem::RaycastTopmost(Vector2 point) {
    const std::vector<Graphic*> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

void UISystem::DrawCanvas(Graphics& graphics, Canvas& canvas) {
    DrawVisitor visitor{graphics};
    CanvasWalker<DrawVisitor>(visitor).Walk(canvas);
}

void UISystem::PrepareFrame() {
    UpdateLayout();
    PaintVisiblePictures();
}

// Gathers pictures from graphics with some opacity on the canvases that draw now, each picture
// once.
std::vector<std::shared_ptr<const Texture>> UISystem::UnpaintedVisiblePictures() const {
    struct Collect {
        std::vector<std::shared_ptr<const Texture>> textures;
        void Visit(Graphic& graphic, const GroupState& state) {
            if (state.alpha > 0.0f) graphic.CollectUnpainted(textures);
        }
        void PushClip(Rect) {}
        void PopClip() {}
    } visitor;
    CanvasWalker<Collect> walker(visitor);
    for (Canvas* c : OrderedCanvases()) walker.Walk(*c);
    std::vector<std::shared_ptr<const Texture>>& textures = visitor.textures;
    // Sorting by pointer brings repeats together, which unique needs: ten graphics sharing one
    // picture leave a single entry.
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    // Largest first: shared out in this order, the last picture to finish is a small one.
    std::stable_sort(textures.begin(), textures.end(), [](const auto& a, const auto& b) {
        return a->width() * a->height() > b->width() * b->height();
    });
    return std::move(textures);
}

void UISystem::PaintVisiblePictures() {
    // A picture drawn for the first time would be painted on the main thread, one after another
    // (10 to 100 ms each for the big ones): paint this frame's all at once, shared with the workers.
    const std::vector<std::shared_ptr<const Texture>> textures = UnpaintedVisiblePictures();
    if (textures.size() < 2) return;  // the draw paints a single one as cheaply
    // Repeats were removed above, so each index paints a different picture.
    ParallelFor(textures.size(), [&textures](size_t i) { textures[i]->Pixels(); });
}

void UISystem::PaintVisiblePicturesAhead() {
    // Layout comes first so that the pictures are collected from the UI as it will be placed.
    UpdateLayout();
    // Each job takes its shared_ptr with it, keeping the picture alive after this loop's list is
    // gone.
    for (std::shared_ptr<const Texture>& texture : UnpaintedVisiblePictures())
        RunInBackground([texture = std::move(texture)] { texture->Pixels(); }, {}, JobKind::Discardable);
}

void UISystem::DrawOverlay(Graphics& graphics) {
    for (Canvas* c : OrderedCanvases()) {
        // Other canvases are passed over here; DrawCanvas is public, so they can be drawn one at a
        // time.
        if (c->renderMode() == RenderMode::ScreenSpaceOverlay) DrawCanvas(graphics, *c);
    }
}

void UISystem::CollectDebugShapes(std::vector<DebugShape>& out) {
    OutlineVisitor visitor{out};
    CanvasWalker<OutlineVisitor> walker(visitor);
    for (Canvas* c : OrderedCanvases()) walker.Walk(*c);
}

void UISystem::OnInput() {
    const Input& input = Input::Get();
    // Hit tests need the layout as it is now; without pointer events this frame it can wait.
    if (!input.PointerSamples().empty() || Input::mouseScrollDelta() != Vector2{}) UpdateLayout();
    // Runs even in frames without pointer samples or scrolling; only the layout pass above depends
    // on them.
    events_.Process(input);
}

void UISystem::OnAnimate() {
    UpdateLayout();
}

}  // namespace zv
