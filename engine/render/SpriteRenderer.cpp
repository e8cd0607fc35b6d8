/*
 * Draws a sprite placed in the world by its object's transform. Enabling registers the component
 * with the render system and disabling takes it out again. When drawn, it turns its unrotated
 * world box into a screen placement, drops it if it cannot be seen, and hands it to the painter in
 * one of three modes: simple, sliced or tiled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace zv {

// Size without sign or rotation: a 200 pixel sprite at 100 pixels per unit and scale -1.5 is 3
// units wide. The sign is handled as a flip when drawing.
Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite_) return {};
    const Vector3 s = transform()->lossyScale();
    const Vector2 base = drawMode_ == SpriteDrawMode::Simple ? NaturalSize() : size_;
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

// Reads sprite_ unchecked, so callers test it first.
Vector2 SpriteRenderer::NaturalSize() const {
    return {static_cast<float>(sprite_->width) / sprite_->pixelsPerUnit,
            static_cast<float>(sprite_->height) / sprite_->pixelsPerUnit};
}

// Ignores rotation; the pivot decides where the box lies around the position. A width of 2 at x =
// 5 with pivot 0.5 starts at 4.
Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Vector3 p = transform()->position();
    const Vector2 size = WorldSize();
    return {p.x - sprite_->pivot.x * size.x, p.y - sprite_->pivot.y * size.y, size.x, size.y};
}

float SpriteRenderer::SortingDepth() const {
    return transform()->position().z;
}
int SpriteRenderer::DrawLayer() const {
    return gameObject()->layer();
}

void SpriteRenderer::DrawWorld(Graphics& graphics, const Camera& camera) {
    if (!sprite_ || !sprite_->texture) return;
    const Rect world = bounds();
    const Vector3 origin = camera.WorldToScreenPoint(transform()->position());
    const Vector3 corner = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
    const float k = camera.pixelsPerUnit();
    Placement where{{corner.x, corner.y, world.width * k, world.height * k},
                    {origin.x, origin.y},
                    transform()->eulerAngles().z};
    // Cheap culling: skip what cannot reach the screen whatever its rotation.
    const float reach = std::hypot(where.rect.width, where.rect.height);
    const Rect screen{-reach, -reach, Screen::kReferenceWidth + 2 * reach,
                      Screen::kReferenceHeight + 2 * reach};
    if (!screen.Contains(where.pivot)) return;

    const Vector3 s = transform()->lossyScale();
    if (drawMode_ == SpriteDrawMode::Sliced) {
        // Converts border pixels to screen pixels using the smaller scale, so corners are not
        // stretched: k = 50, 100 pixels per unit and scale (2, 1) give 0.5.
        const float borderScale = k / sprite_->pixelsPerUnit * std::fmin(std::fabs(s.x), std::fabs(s.y));
        graphics.DrawSliced(*sprite_, where, color_, borderScale);
        return;
    }
    if (drawMode_ == SpriteDrawMode::Tiled) {
        const Vector2 tile = NaturalSize();
        graphics.DrawTiled(*sprite_, where, color_,
                           {tile.x * std::fabs(s.x) * k, tile.y * std::fabs(s.y) * k}, tileOffset_);
        return;
    }
    // A negative scale mirrors as well, so together with the flip flag on the same axis the two
    // cancel out.
    graphics.DrawSprite(*sprite_, where, color_, {flipX_ != (s.x < 0.0f), flipY_ != (s.y < 0.0f)});
}

void SpriteRenderer::OnEnable() {
    RenderSystem::Get().AddWorldDrawable(this);
}
// The render system holds a plain pointer, so it must be removed before this component goes away.
void SpriteRenderer::OnDisable() {
    RenderSystem::Get().RemoveWorldDrawable(this);
}

}  // namespace zv
