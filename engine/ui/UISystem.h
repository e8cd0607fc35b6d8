#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/IRenderLayer.h"
#include "engine/ui/EventSystem.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv {

class Canvas;
class Component;
class Graphic;
class Graphics;
class Texture;

// The UI of the running engine: the enabled canvases, their layout (anchors, layout groups,
// size fitters) brought up to date before input, before late update and before drawing, their
// drawing over the world, hit-testing, and the event system. With debug drawing on it outlines
// the elements that catch the pointer.
class UISystem : public EngineSystem, public IRenderLayer, public IDebugDrawSource {
public:
    UISystem();
    static UISystem& Get();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Canvases that draw on their own, in drawing order: camera canvases, then overlay ones,
    // each by sorting order and then hierarchy order.
    std::vector<Canvas*> OrderedCanvases() const;

    // Places new rectangles by their anchors, then runs the size fitters and layout groups that
    // something they read has changed for, parents before children (a parent sizes its children
    // before they arrange theirs). Nothing changed: nothing runs. What a run changes is checked by
    // one more run, so the layout settles within the frame.
    void UpdateLayout();
    // The layout components of `object` run again, and those of its ancestors up the chain of
    // objects that have layout components (each sizes or arranges from what is below it).
    void MarkLayoutDirty(const GameObject& object);
    // Every layout component runs again (new rectangles, a changed hierarchy).
    void MarkAllLayoutDirty() {
        allLayoutDirty_ = true;
        layoutOrderDirty_ = true;
    }
    // Layout components runs since the engine started (for tests and benchmarks).
    unsigned long long layoutRuns() const { return layoutRuns_; }
    // Layout groups and size fitters, while enabled.
    void AddLayoutComponent(Component* component);
    void RemoveLayoutComponent(Component* component);
    // The graphics that catch the pointer at a point (reference pixels), topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 point);
    Graphic* RaycastTopmost(Vector2 point);

    // Hands the pictures the screen would show now and that are not painted yet to the workers,
    // largest first, without waiting: a start calls it before the window opens, so they are
    // painted while it does (the first frame then waits only for what is left).
    void PaintVisiblePicturesAhead();

    void DrawCanvas(Graphics& graphics, Canvas& canvas);
    void PrepareFrame() override;
    void DrawOverlay(Graphics& graphics) override;
    void CollectDebugShapes(std::vector<DebugShape>& out) override;

    EventSystem& events() { return events_; }

    void OnInput() override;
    void OnAnimate() override;

private:
    void RunLayoutComponents();

    void SortLayoutComponents();
    std::vector<std::shared_ptr<const Texture>> UnpaintedVisiblePictures() const;
    void PaintVisiblePictures();

    std::vector<Canvas*> canvases_;
    std::vector<Component*> layoutComponents_;
    std::vector<Component*> layoutOrder_;  // by depth, fitters before groups on one object
    std::unordered_map<const GameObject*, std::vector<Component*>> layoutByObject_;
    std::unordered_set<const Component*> dirtyLayout_;
    bool allLayoutDirty_ = true;
    bool layoutOrderDirty_ = true;
    unsigned long long layoutRuns_ = 0;
    unsigned long long placedRects_ = 0;  // RectTransform::createdCount() at the last full pass
    EventSystem events_;
};

}  // namespace zv
