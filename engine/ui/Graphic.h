#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Placement.h"

#include <memory>
#include <vector>

namespace zv {

class Canvas;
class Texture;
class Graphics;
class RectTransform;

// What one draw of a graphic needs: where, the element's scale (for text), the colour with every
// alpha applied, and a soft edge for shadows (reference pixels, 0 for none).
struct GraphicDraw {
    Placement where;
    Vector2 scale{1.0f, 1.0f};
    Color color;
    float alpha = 1.0f;  // group alpha, for colours the graphic adds of its own (borders)
    float softness = 0.0f;
    bool effect = false;  // a shadow or outline copy: one colour throughout
};

// Base of everything the UI draws: a colour, and whether it catches the pointer (raycastTarget;
// a target blocks what lies beneath it). Controls tint it (pressed, disabled) without touching
// its own colour. Shadow and Outline effects on the same object draw first.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Its preferred size counts in layout only while it is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Draws it with the alpha of its canvas groups.
    void Draw(Graphics& graphics, float groupAlpha);
    // The rectangle in reference pixels as drawn; scale is the element's world scale.
    Placement ComputePlacement(Vector2& scale) const;

    // Size the graphic would like for layout (a text's lines, an image's sprite); width is the
    // width it will have (for wrapping text), < 0 when unknown.
    virtual Vector2 PreferredSize(float width) const;
    // The pictures its next Draw reads that are not painted yet (so a frame can paint them all
    // at once, on every worker, before it draws).
    virtual void CollectUnpainted(std::vector<std::shared_ptr<const Texture>>& /*out*/) const {}

protected:
    virtual void DrawContent(Graphics& graphics, const GraphicDraw& draw) = 0;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace zv
