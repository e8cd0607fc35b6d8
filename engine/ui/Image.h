#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutEngine.h"

#include <memory>

namespace zv {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // 9-slice: the sprite's borders keep their size
    Filled,  // a part of the sprite shown, fillAmount of it (bars, timers)
};
enum class FillMethod { Horizontal, Vertical };

// A picture in the UI. Without a sprite it is a flat shape of its colour: a rectangle, or a
// rounded one with cornerRadius, optionally with a border, so panels and buttons look finished
// before any art exists.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        LayoutEngine::MarkDirty(*this);
    }
    ImageType type() const { return type_; }
    void SetType(ImageType type) {
        type_ = type;
        LayoutEngine::MarkDirty(*this);
    }
    // Simple and filled sprites keep their aspect ratio inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) {
        preserveAspect_ = on;
        LayoutEngine::MarkDirty(*this);
    }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0 fills from the left (bottom), 1 from the right (top).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    // Sliced sprites: how many sprite pixels make one reference pixel of border.
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) {
        ppuMultiplier_ = m > 0.0f ? m : 1.0f;
        LayoutEngine::MarkDirty(*this);
    }
    // Flat shapes only (no sprite): rounded corners and a border, in reference pixels.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r) { cornerRadius_ = r; }
    float borderWidth() const { return borderWidth_; }
    Color borderColor() const { return borderColor_; }
    void SetBorder(float width, Color color);

    // The sprite's size in reference pixels (100 pixels per unit is one pixel each).
    Vector2 NativeSize() const;
    // Sizes the rectangle to NativeSize().
    void SetNativeSize();

    // The sprite's size; a sliced one's border sum; without a sprite, the rectangle's size.
    Vector2 PreferredSize(float width) const override;
    void CollectUnpainted(std::vector<std::shared_ptr<const Texture>>& out) const override;

protected:
    void DrawContent(Graphics& graphics, const GraphicDraw& draw) override;

private:
    void DrawFlat(Graphics& graphics, const GraphicDraw& draw, Rect rect);
    Rect FilledPart(const Rect& rect, Rect& uv) const;
    Rect AspectFit(const Rect& rect, Vector2 pivot) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1.0f;
    float cornerRadius_ = 0.0f;
    float borderWidth_ = 0.0f;
    Color borderColor_ = Color::Clear();
};

}  // namespace zv
