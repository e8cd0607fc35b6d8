#pragma once

#include "engine/core/Component.h"
#include "engine/render/IWorldDrawable.h"

namespace zv {

class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay,  // over everything the cameras draw
    ScreenSpaceCamera,   // in the cameras' world pass, sorted with the sprites by sorting order
};

// The root of a piece of UI. Canvases draw in increasing sorting order (equal orders in
// hierarchy order), each one's elements in hierarchy order, parents before children. A canvas
// inside another is part of it unless it overrides the sorting. A root canvas fills the screen.
class Canvas : public Component, public IWorldDrawable {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Drawn as a batch of its own (a root, or a nested canvas overriding the sorting).
    bool DrawsSeparately() const { return isRootCanvas() || overrideSorting_; }
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const override { return sortingOrder_; }
    float SortingDepth() const override { return 0.0f; }
    int DrawLayer() const override;
    void DrawWorld(Graphics& graphics, const Camera& camera) override;

private:
    void Register();
    void Unregister();

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool inWorld_ = false;  // registered with the cameras' pass
};

}  // namespace zv
