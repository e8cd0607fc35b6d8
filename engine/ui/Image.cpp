/*
 * Turns an image's settings and sprite into draw calls, and answers the layout's questions about
 * its size. DrawContent narrows the rectangle by aspect ratio, then by fill amount, and then picks
 * the call for the image type. Without a sprite or its texture it goes to DrawFlat, which builds
 * the picture from rounded rectangles. Sizes are reported in reference pixels; corner and border
 * sizes are multiplied by the draw's scale at drawing time.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zv {
namespace {
constexpr float kReferencePixelsPerUnit = 100.0f;
}

void Image::SetFillAmount(float amount) {
    // FilledPart uses this as a share of both the rectangle and the uv, so it has to stay within 0
    // to 1.
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetBorder(float width, Color color) {
    borderWidth_ = std::max(0.0f, width);
    borderColor_ = color;
}

Vector2 Image::NativeSize() const {
    if (!sprite_) return {};
    // A sprite 200 pixels wide at 50 pixels per unit gives k = 2 and a native width of 400.
    const float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit;
    return {static_cast<float>(sprite_->width) * k, static_cast<float>(sprite_->height) * k};
}

void Image::CollectUnpainted(std::vector<std::shared_ptr<const Texture>>& out) const {
    if (sprite_ && sprite_->texture && !sprite_->texture->IsPainted()) out.push_back(sprite_->texture);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || rt == nullptr) return;
    // Both anchors go to one point first, so a stretched rectangle gives up its stretch and the
    // size delta stands for the whole size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
}

Vector2 Image::PreferredSize(float width) const {
    if (!sprite_) return Graphic::PreferredSize(width);
    if (type_ != ImageType::Sliced) return NativeSize();
    // A 9-slice asks for the room its borders need; it stretches from there.
    const float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit / ppuMultiplier_;
    const int* b = sprite_->border;
    // Opposite borders add up: 10 and 14 ask for 24 at k = 1, and a multiplier of 2 halves that to
    // 12.
    return {static_cast<float>(b[0] + b[2]) * k, static_cast<float>(b[1] + b[3]) * k};
}

// Cuts the rectangle and the uv by the same share, so the sprite is uncovered rather than
// squeezed. With amount 0.25 from the far side, a rectangle at x 0 and 200 wide becomes x 150,
// width 50, with uv from 0.75 to 1.
Rect Image::FilledPart(const Rect& r, Rect& uv) const {
    const float a = fillAmount_;
    const bool fromFar = fillOrigin_ != 0;
    if (fillMethod_ == FillMethod::Horizontal) {
        uv = {fromFar ? 1.0f - a : 0.0f, 0.0f, a, 1.0f};
        return {fromFar ? r.x + r.width * (1.0f - a) : r.x, r.y, r.width * a, r.height};
    }
    uv = {0.0f, fromFar ? 1.0f - a : 0.0f, 1.0f, a};
    return {r.x, fromFar ? r.y + r.height * (1.0f - a) : r.y, r.width, r.height * a};
}

Rect Image::AspectFit(const Rect& r, Vector2 pivot) const {
    // Empty sizes return early because the lines below divide by them.
    if (sprite_->width <= 0 || sprite_->height <= 0 || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
    Rect out = r;
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        // The pivot keeps its relative place. For a square sprite in a 200 by 100 rectangle at x
        // 0, a pivot at 100 gives x 50 (centred) and a pivot at 0 gives x 0.
        out.x = pivot.x - (pivot.x - r.x) / r.width * out.width;
    } else {
        out.height = r.width / aspect;
        out.y = pivot.y - (pivot.y - r.y) / r.height * out.height;
    }
    return out;
}

void Image::DrawContent(Graphics& g, const GraphicDraw& d) {
    Rect rect = d.where.rect;
    const bool hasSprite = sprite_ && sprite_->texture;
    if (hasSprite && preserveAspect_ && type_ != ImageType::Sliced) rect = AspectFit(rect, d.where.pivot);
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Runs before the sprite check, so a flat shape of type Filled is shortened too; only the uv
    // goes unused there.
    if (type_ == ImageType::Filled) rect = FilledPart(rect, uv);
    if (!hasSprite) {
        DrawFlat(g, d, rect);
        return;
    }
    const Placement where = d.where.With(rect);
    switch (type_) {
        case ImageType::Simple:
            g.DrawSprite(*sprite_, where, d.color);
            break;
        case ImageType::Sliced: {
            const float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit / ppuMultiplier_;
            // The smaller of the two scales is used for both axes, so uneven scaling does not
            // distort the borders.
            g.DrawSliced(*sprite_, where, d.color, k * std::min(d.scale.x, d.scale.y), fillCenter_);
            break;
        }
        case ImageType::Filled:
            g.DrawSpritePart(*sprite_, uv, where, d.color);
            break;
    }
}

void Image::DrawFlat(Graphics& g, const GraphicDraw& d, Rect rect) {
    const float k = std::min(d.scale.x, d.scale.y);
    const float radius = cornerRadius_ * k;
    if (d.softness > 0.0f) {
        // The radius grows by as much as each side, which keeps the corners concentric: softness 8
        // makes a 100 wide shape 108 wide and adds 4 to the radius.
        const float grow = d.softness * 0.5f;
        const Rect soft{rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow};
        g.FillRoundedRect(d.where.With(soft), radius + grow, d.color, d.softness);
        return;
    }
    if (borderWidth_ <= 0.0f || d.effect) {
        g.FillRoundedRect(d.where.With(rect), radius, d.color);
        return;
    }
    const Color border = borderColor_ * tint();
    // The border is the whole shape painted first, with the fill laid over it, inset by the border
    // width.
    g.FillRoundedRect(d.where.With(rect), radius, border.WithAlpha(border.a * d.alpha));
    const float w = borderWidth_ * k;
    const Rect inner{rect.x + w, rect.y + w, rect.width - 2 * w, rect.height - 2 * w};
    // A border that takes up the whole shape leaves no room for the fill: at width 10 and a border
    // of 5 the inner width is 0.
    if (inner.width > 0.0f && inner.height > 0.0f)
        g.FillRoundedRect(d.where.With(inner), std::max(0.0f, radius - w), d.color);
}

}  // namespace zv
