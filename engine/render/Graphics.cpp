/*
 * Draws rectangles, sprites, text and outlines given in reference pixels, y up, onto an SDL
 * renderer whose output has y down. Most shapes are split into pieces that pass through Blit to
 * BlitOut, which picks a plain copy, a software copy or a turned copy. BeginFrame must come first,
 * as it sets the viewport and the bottom entry of the clip stack that the drawing methods rely on.
 * The renderer's blend mode is shared state: it rests at blending, and code that changes it puts
 * it back.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Mathf.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv {
namespace {

Uint8 Channel(float v) {
    // Out-of-range values are clamped first, since a cast of 1.2 * 255 would not fit a byte. 0.5
    // gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Tint(SDL_Texture* t, Color c) {
    // SDL keeps these factors on the texture, so they are set before each copy, white included;
    // otherwise the last user's tint would show.
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

std::uint32_t Rgba(Color c) {
    // Alpha sits in the lowest byte, where BlitSoftware tests it; opaque white is 0xFFFFFFFF,
    // meaning no tint at all.
    return static_cast<std::uint32_t>(Channel(c.r)) << 24 | static_cast<std::uint32_t>(Channel(c.g)) << 16 |
           static_cast<std::uint32_t>(Channel(c.b)) << 8 | Channel(c.a);
}

int Flags(Flip f) {
    return (f.x ? SDL_FLIP_HORIZONTAL : 0) | (f.y ? SDL_FLIP_VERTICAL : 0);
}

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer), shapes_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If the query fails this stays false and the ordinary copy path is used.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Graphics::BeginFrame(int outputWidth, int outputHeight) {
    viewport_ = Viewport::Fit(outputWidth, outputHeight);
    const Rect area = viewport_.GameArea();
    // Starts the stack afresh with the game area alone, so a clip left pushed in the last frame
    // does not carry over. The edges are whole pixels, as ApplyClip casts them to int.
    clips_.assign(
        1, OutRect{std::round(area.x), std::round(area.y), std::round(area.xMax()), std::round(area.yMax())});
    ApplyClip();
}

void Graphics::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
    textures_.Sweep();
}

Graphics::OutRect Graphics::ToOutput(const Rect& r, bool snap) const {
    // The top edge is yMax in the reference but the smaller y in the output, so the corners swap
    // in y and y0 <= y1 holds for a normal rectangle. Snapping rounds edges, not sizes: pieces
    // that share an edge at 20.6 both get 21, with no gap or overlap.
    const Vector2 a = viewport_.ToOutput({r.xMin(), r.yMax()});
    const Vector2 b = viewport_.ToOutput({r.xMax(), r.yMin()});
    if (!snap) return {a.x, a.y, b.x, b.y};
    return {std::round(a.x), std::round(a.y), std::round(b.x), std::round(b.y)};
}

void Graphics::Clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer_);
    ApplyClip();
}

void Graphics::BlitOut(SDL_Texture* texture, const SDL_Rect* src, OutRect d, const Placement& where,
                       Color tint, Flip flip) {
    // An empty clip must be caught here, because ApplyClip then leaves SDL's previous clip in
    // force.
    if (texture == nullptr || clipEmpty_ || tint.a <= 0.0f) return;
    const SDL_FRect dst{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    if (where.angle == 0.0f && !flip.x && !flip.y) {
        if (software_) {
            BlitSoftware(texture, src, d, tint);
            return;
        }
        Tint(texture, tint);
        SDL_RenderCopyF(renderer_, texture, src, &dst);
        return;
    }
    Tint(texture, tint);
    const Vector2 pivot = viewport_.ToOutput(where.pivot);
    SDL_Rect whole{0, 0, 0, 0};
    // A null source means the whole texture; CropTurned needs its real size to cut from.
    if (src == nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
        src = &whole;
    }
    SDL_Rect part = *src;
    SDL_FRect out = dst;
    if (!CropTurned(part, out, pivot, where.angle, flip)) return;
    // SDL wants the centre relative to the target's corner, so it is worked out after the crop.
    // With the pivot at 100 and the left edge cut from 40 to 60, it goes from 60 to 40. The angle
    // is negated below because SDL turns clockwise.
    const SDL_FPoint center{pivot.x - out.x, pivot.y - out.y};
    SDL_RenderCopyExF(renderer_, texture, &part, &out, -static_cast<double>(where.angle), &center,
                      static_cast<SDL_RendererFlip>(Flags(flip)));
}

void Graphics::BlitSoftware(SDL_Texture* texture, const SDL_Rect* src, OutRect d, Color tint) {
    // Whole output pixels, as the software renderer places a copy.
    const SDL_Rect dst{static_cast<int>(std::lround(d.x0)), static_cast<int>(std::lround(d.y0)),
                       static_cast<int>(std::lround(d.x1)) - static_cast<int>(std::lround(d.x0)),
                       static_cast<int>(std::lround(d.y1)) - static_cast<int>(std::lround(d.y0))};
    if (dst.w <= 0 || dst.h <= 0) return;
    const std::uint32_t rgba = Rgba(tint);
    const bool opaque = textures_.IsOpaque(texture) && (rgba & 0xFF) == 255;
    const bool scaled = src != nullptr && (src->w != dst.w || src->h != dst.h);
    // Scaling or tinting a large area is costly in software, so a copy already scaled and tinted
    // is asked for. It is drawn whole and with a white tint, or the colour would be applied twice.
    // Without one, the texture is drawn directly.
    if ((scaled || rgba != 0xFFFFFFFFu) && src != nullptr && dst.w * dst.h >= kMinPreparedCopyPixels) {
        if (SDL_Texture* prepared = textures_.Prepared(texture, *src, dst.w, dst.h, rgba)) {
            texture = prepared;
            src = nullptr;
            tint = Color::White();
        }
    }
    Tint(texture, tint);
    // An opaque picture drawn untinted replaces what is under it: a plain copy, no blending.
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, src, &dst);
    // The blend mode stays with the texture, so a later translucent draw of it would overwrite
    // what lies beneath if this were not restored.
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool Graphics::CropTurned(SDL_Rect& src, SDL_FRect& dst, Vector2 pivot, float angle, Flip flip) const {
    // The renderer turns the whole rectangle before clipping it (the software one in a surface as
    // large as the turned rectangle), so a large turned picture is first cut down to the part
    // that can reach the clip: the clip's corners turned back about the pivot bound it.
    const OutRect& clip = clips_.back();
    // A picture no larger than the clip gains little from cutting. Flipped ones are left whole, as
    // the mapping to source pixels below assumes an unmirrored picture.
    if (flip.x || flip.y || dst.w * dst.h <= (clip.x1 - clip.x0) * (clip.y1 - clip.y0)) return true;
    const float a = angle * Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // Each bound starts at the picture's opposite edge, and the four turned corners can only push
    // it outward.
    float x0 = dst.x + dst.w, y0 = dst.y + dst.h, x1 = dst.x, y1 = dst.y;
    for (const Vector2 q : {Vector2{clip.x0, clip.y0}, Vector2{clip.x1, clip.y0}, Vector2{clip.x0, clip.y1},
                            Vector2{clip.x1, clip.y1}}) {
        // Output y runs down, so the counter-clockwise turn of the picture reads clockwise here.
        const Vector2 d = q - pivot;
        // At 90 degrees a clip corner 10 right of the pivot lands 10 below it, the spot that the
        // picture's turn brings to that corner.
        const Vector2 p{pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Source pixels per output pixel: 200 stretched over 800 gives 0.25. With the picture starting
    // at 100 and a bound at 300, the source column is 200 * 0.25 = 50, less one for the margin,
    // 49.
    const float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;
    // Output to source pixels; whole ones, one more on each side, so the cut edge stays outside.
    const auto sourceX = [&](float x) { return static_cast<float>(src.x) + (x - dst.x) * kx; };
    const auto sourceY = [&](float y) { return static_cast<float>(src.y) + (y - dst.y) * ky; };
    const int sx0 = std::max(src.x, static_cast<int>(std::floor(sourceX(std::max(x0, dst.x)))) - 1);
    const int sy0 = std::max(src.y, static_cast<int>(std::floor(sourceY(std::max(y0, dst.y)))) - 1);
    const int sx1 =
        std::min(src.x + src.w, static_cast<int>(std::ceil(sourceX(std::min(x1, dst.x + dst.w)))) + 1);
    const int sy1 =
        std::min(src.y + src.h, static_cast<int>(std::ceil(sourceY(std::min(y1, dst.y + dst.h)))) + 1);
    if (sx1 <= sx0 || sy1 <= sy0) return false;
    // Derived from the whole source pixels just chosen, not from the bounds, so the scale stays
    // exact and the picture does not shift: column 49 above starts at 100 + 49 / 0.25 = 296.
    const SDL_FRect cut{dst.x + static_cast<float>(sx0 - src.x) / kx,
                        dst.y + static_cast<float>(sy0 - src.y) / ky, static_cast<float>(sx1 - sx0) / kx,
                        static_cast<float>(sy1 - sy0) / ky};
    src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    dst = cut;
    return true;
}

void Graphics::Blit(SDL_Texture* texture, const SDL_Rect* src, const Rect& piece, const Placement& where,
                    Color tint, Flip flip) {
    // The piece is only a part of the shape, while the pivot and angle come from the whole
    // placement, so all pieces turn as one body. Only unturned pieces are snapped to whole pixels.
    BlitOut(texture, src, ToOutput(piece, where.angle == 0.0f), where, tint, flip);
}

void Graphics::FillRect(const Placement& where, Color color) {
    if (where.angle != 0.0f) {
        // SDL's rectangle fill cannot turn, so a turned one is a white pixel stretched to size and
        // tinted.
        Blit(shapes_.WhitePixel(), nullptr, where.rect, where, color);
        return;
    }
    if (clipEmpty_ || color.a <= 0.0f) return;
    const OutRect o = ToOutput(where.rect, true);
    const SDL_FRect r{o.x0, o.y0, o.x1 - o.x0, o.y1 - o.y0};
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    // Opaque fills need no blending, which the software renderer does much faster.
    const bool opaque = Channel(color.a) == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::FillRoundedRect(const Placement& where, float radius, Color color, float softness) {
    const Rect& r = where.rect;
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // Corners may not pass the middle: radius 30 on a 100 by 20 box becomes 10.
    const float rad = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    const float s = viewport_.scale;
    // Rounding under half an output pixel and softness under one would not show, so the cheaper
    // fill is used.
    if (rad * s < 0.5f && softness * s < 1.0f) {
        FillRect(where, color);
        return;
    }
    const int radiusPx = std::max(1, static_cast<int>(std::lround(rad * s)));
    const int softPx = std::max(1, static_cast<int>(std::lround(softness * s)));
    SDL_Texture* box = shapes_.RoundedBox(radiusPx, softPx);
    const int t = std::min(radiusPx, ShapeCache::kMaxRadius);
    // The texture is two corners of t pixels with a single pixel between them that stretches; t =
    // 12 gives the edges 0, 12, 13, 25.
    const int src[4] = {0, t, t + 1, 2 * t + 1};
    const float dx[4] = {r.xMin(), r.xMin() + rad, r.xMax() - rad, r.xMax()};
    const float dy[4] = {r.yMax(), r.yMax() - rad, r.yMin() + rad, r.yMin()};
    if (where.angle != 0.0f || softPx > 1) {
        // Only an unturned box gets its centre as a plain fill; a turned one takes it from the
        // texture like the other eight pieces.
        const std::optional<Color> plain = where.angle == 0.0f ? std::optional(color) : std::nullopt;
        NineSlice(box, src, src, dx, dy, where, color, true, plain);
        return;
    }
    // A crisp shape is solid but for its corners: three bands of fill (they must not overlap, or
    // a translucent colour would show the overlap) and four corner pieces.
    FillRect(where.With(Rect::MinMax(dx[1], dy[1], dx[2], dy[0])), color);
    FillRect(where.With(Rect::MinMax(dx[0], dy[2], dx[3], dy[1])), color);
    FillRect(where.With(Rect::MinMax(dx[1], dy[3], dx[2], dy[2])), color);
    // Indexes 0 and 2 are the outer rows and columns, so these loops reach the four corners alone.
    // They use the same edges as the bands and therefore round to the same pixels.
    for (int row : {0, 2}) {
        for (int col : {0, 2}) {
            const SDL_Rect piece{src[col], src[row], src[col + 1] - src[col], src[row + 1] - src[row]};
            Blit(box, &piece, Rect::MinMax(dx[col], dy[row + 1], dx[col + 1], dy[row]), where, color);
        }
    }
}

// Each array holds the four edges that bound three columns or rows. Row 0 is the top one, so srcY
// must rise while dstY falls, which is why dstY[row + 1] is passed as the lower bound.
void Graphics::NineSlice(SDL_Texture* texture, const int srcX[4], const int srcY[4], const float dstX[4],
                         const float dstY[4], const Placement& where, Color tint, bool fillCenter,
                         std::optional<Color> centerColor) {
    // A plain centre is filled rather than stretched from the texture: far cheaper for big panels.
    if (centerColor && fillCenter)
        FillRect(where.With(Rect::MinMax(dstX[1], dstY[2], dstX[2], dstY[1])), *centerColor);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips the middle when it is to stay hollow or has just been filled; drawing it again
            // would double a translucent colour.
            if (row == 1 && col == 1 && (!fillCenter || centerColor)) continue;
            const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            // A border of zero width leaves no source pixels for its column or row.
            if (src.w <= 0 || src.h <= 0) continue;
            Blit(texture, &src, Rect::MinMax(dstX[col], dstY[row + 1], dstX[col + 1], dstY[row]), where,
                 tint);
        }
    }
}

void Graphics::DrawSprite(const Sprite& sprite, const Placement& where, Color tint, Flip flip) {
    const SDL_Rect src{sprite.x, sprite.y, sprite.width, sprite.height};
    Blit(textures_.Get(sprite.texture), &src, where.rect, where, tint, flip);
}

void Graphics::DrawSpritePart(const Sprite& sprite, Rect uv, const Placement& where, Color tint, Flip flip) {
    const auto w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    const int x0 = sprite.x + static_cast<int>(std::lround(uv.xMin() * w));
    const int x1 = sprite.x + static_cast<int>(std::lround(uv.xMax() * w));
    // uv counts from the bottom and texture rows from the top, hence 1 - yMax. For a sprite 64
    // high, uv from 0.75 to 1 takes the top 16 rows. Rounding edges rather than sizes lets
    // neighbouring parts share a border.
    const int y0 = sprite.y + static_cast<int>(std::lround((1.0f - uv.yMax()) * h));
    const int y1 = sprite.y + static_cast<int>(std::lround((1.0f - uv.yMin()) * h));
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    if (src.w <= 0 || src.h <= 0) return;
    Blit(textures_.Get(sprite.texture), &src, where.rect, where, tint, flip);
}

void Graphics::DrawTiled(const Sprite& sprite, const Placement& where, Color tint, Vector2 tile,
                         Vector2 offset) {
    // Copies under a pixel would cost thousands of draws for nothing visible.
    if (tile.x < 1.0f || tile.y < 1.0f) return;
    const Rect& r = where.rect;
    // Only the fraction of the offset matters, and floor keeps it between 0 and 1 for negatives
    // too. With tiles 40 wide, 0.25 starts 10 left of the rectangle and -0.25 starts 30 left, so
    // its left edge is always covered.
    const float startX = r.x - (offset.x - std::floor(offset.x)) * tile.x;
    const float startY = r.y - (offset.y - std::floor(offset.y)) * tile.y;
    for (float x = startX; x < r.xMax(); x += tile.x) {
        for (float y = startY; y < r.yMax(); y += tile.y) {
            const Rect copy{x, y, tile.x, tile.y};
            const Rect piece = Rect::Intersect(copy, r);
            if (piece.width <= 0.0f || piece.height <= 0.0f) continue;
            // The share of the copy left after the cut: one that starts 10 outside and is 40 wide
            // keeps uv from 0.25, width 0.75, so edge tiles are cropped and not squeezed.
            const Rect uv{(piece.x - x) / tile.x, (piece.y - y) / tile.y, piece.width / tile.x,
                          piece.height / tile.y};
            DrawSpritePart(sprite, uv, where.With(piece), tint);
        }
    }
}

void Graphics::DrawSliced(const Sprite& sprite, const Placement& where, Color tint, float borderScale,
                          bool fillCenter) {
    // Borders in sprite pixels: left, bottom, right, top.
    const int bl = sprite.border[0], bb = sprite.border[1], br = sprite.border[2], bt = sprite.border[3];
    if (bl == 0 && bb == 0 && br == 0 && bt == 0) {
        DrawSprite(sprite, where, tint);
        return;
    }
    const Rect& r = where.rect;
    auto scaled = [borderScale](int pixels) { return static_cast<float>(pixels) * borderScale; };
    float left = scaled(bl), right = scaled(br), top = scaled(bt), bottom = scaled(bb);
    // Borders too wide for the rectangle shrink together: 20 + 20 in a width of 30 gives k = 0.75
    // and 15 each, leaving no middle. This keeps the edges passed to NineSlice in order.
    if (left + right > r.width && left + right > 0.0f) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.height && top + bottom > 0.0f) {
        const float k = r.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // The source borders stay in sprite pixels; borderScale and the shrinking change only where
    // they land.
    const int sx[4] = {sprite.x, sprite.x + bl, sprite.x + sprite.width - br, sprite.x + sprite.width};
    const int sy[4] = {sprite.y, sprite.y + bt, sprite.y + sprite.height - bb, sprite.y + sprite.height};
    const float dx[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float dy[4] = {r.yMax(), r.yMax() - top, r.yMin() + bottom, r.yMin()};
    NineSlice(textures_.Get(sprite.texture), sx, sy, dx, dy, where, tint, fillCenter);
}

void Graphics::DrawText(const TextLayoutResult& layout, const Placement& where, Vector2 scale, Color color) {
    if (clipEmpty_ || color.a <= 0.0f) return;
    // Glyphs are made at their output size, so they stay sharp: font size 24 at viewport scale 1.5
    // asks for 36. The scale argument then stretches the finished line.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * viewport_.scale)));
    const bool snap = where.angle == 0.0f;
    // The software renderer gets lines in their colour: a tinted blend there is far slower.
    const std::uint32_t baked = software_ ? Rgba(color) : 0xFFFFFFFFu;
    // The colour, alpha included, is now in the texture, so tinting again would apply it twice.
    // Other renderers share one white texture between colours.
    if (software_) color = Color::White();
    for (const TextLine& line : layout.lines) {
        const TextCache::Line tex = texts_.Get(line.text, layout.bold, pixelSize, baked);
        if (tex.texture == nullptr) continue;
        const Vector2 anchor = viewport_.ToOutput(
            {where.rect.xMin() + line.anchorX * scale.x, where.rect.yMax() - line.top * scale.y});
        const float w = static_cast<float>(tex.width) * scale.x, h = static_cast<float>(tex.height) * scale.y;
        float x0 = anchor.x - layout.alignX * w, y0 = anchor.y;
        if (snap) {
            // Only the corner is rounded and the size is added afterwards, so snapping does not
            // stretch the glyphs.
            x0 = std::round(x0);
            y0 = std::round(y0);
        }
        BlitOut(tex.texture, nullptr, {x0, y0, x0 + w, y0 + h}, where, color, {});
    }
}

void Graphics::DrawPolyline(const std::vector<Vector2>& points, bool closed, Color color) {
    if (points.size() < 2 || clipEmpty_) return;
    std::vector<SDL_FPoint> out;
    out.reserve(points.size() + 1);
    for (const Vector2& p : points) {
        const Vector2 o = viewport_.ToOutput(p);
        out.push_back({o.x, o.y});
    }
    // Repeating the first point draws the closing side: four corners make five points and four
    // lines.
    if (closed) out.push_back(out.front());
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderDrawLinesF(renderer_, out.data(), static_cast<int>(out.size()));
}

void Graphics::PushClip(Rect reference) {
    const OutRect r = ToOutput(reference, true);
    const OutRect& top = clips_.back();
    // Intersecting with the current top means a nested clip can only narrow. Areas that do not
    // meet give x1 below x0 or y1 below y0, which ApplyClip reads as empty. Each push needs its
    // own PopClip.
    clips_.push_back(
        {std::max(r.x0, top.x0), std::max(r.y0, top.y0), std::min(r.x1, top.x1), std::min(r.y1, top.y1)});
    ApplyClip();
}

void Graphics::PopClip() {
    // The game area at the bottom stays even after an extra pop, as other methods read
    // clips_.back() unchecked.
    if (clips_.size() > 1) clips_.pop_back();
    ApplyClip();
}

void Graphics::ApplyClip() {
    const OutRect& c = clips_.back();
    const SDL_Rect r{static_cast<int>(c.x0), static_cast<int>(c.y0), static_cast<int>(c.x1 - c.x0),
                     static_cast<int>(c.y1 - c.y0)};
    // An empty clip is not handed to SDL; the drawing methods test this flag and draw nothing.
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, &r);
}

Picture Graphics::ReadPixels() {
    Picture p;
    if (SDL_GetRendererOutputSize(renderer_, &p.width, &p.height) != 0 || p.width <= 0 || p.height <= 0) {
        Log::Error("[Graphics::ReadPixels] No output to read: {}", SDL_GetError());
        return {};
    }
    // Four bytes a pixel with no padding between rows, matching the pitch of width * 4 passed
    // below. RGBA32 means that byte order on any machine.
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4) != 0) {
        Log::Error("[Graphics::ReadPixels] SDL_RenderReadPixels failed: {}", SDL_GetError());
        return {};
    }
    ApplyClip();
    return p;
}

}  // namespace zv
