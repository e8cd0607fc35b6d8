#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/IWorldDrawable.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace zv {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite in the world at its object's position (the sprite's pivot there), rotated and
// scaled with it: sprite pixels / pixelsPerUnit world units, or `size` units when sliced or tiled.
// Tiled, copies of the sprite at their own size fill `size`, shifted by `tileOffset` (in copies,
// as a texture offset: raising x slides the pattern to the left), which is how a surface scrolls.
class SpriteRenderer : public Component, public IWorldDrawable {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Size in world units of a sliced or tiled sprite (before the object's scale).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 tileOffset() const { return tileOffset_; }
    void SetTileOffset(Vector2 offset) { tileOffset_ = offset; }

    // The drawn rectangle in world units, without rotation.
    Rect bounds() const;

    int SortingOrder() const override { return sortingOrder_; }
    float SortingDepth() const override;
    int DrawLayer() const override;
    void DrawWorld(Graphics& graphics, const Camera& camera) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 WorldSize() const;
    // One copy of the sprite in world units, before the object's scale.
    Vector2 NaturalSize() const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    Vector2 tileOffset_;
};

}  // namespace zv
