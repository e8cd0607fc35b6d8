#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Placement.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"

#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace zv {

// The painter over an SDL renderer (accelerated in a window, software on an off-screen picture):
// everything is given in reference pixels (y up) and lands letter-boxed in the output. Edges of
// unrotated shapes are snapped to whole output pixels so 9-slices have no seams and text is sharp.
class Graphics {
public:
    explicit Graphics(SDL_Renderer* renderer);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Starts a frame for an output of this size (pixels); clipping starts at the game area.
    void BeginFrame(int outputWidth, int outputHeight);
    void EndFrame();
    const Viewport& viewport() const { return viewport_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // The whole output, bars included.
    void Clear(Color color);
    void FillRect(const Placement& where, Color color);
    // Corners of `radius` reference pixels; `softness` fades the edge inwards (shadows, glows).
    void FillRoundedRect(const Placement& where, float radius, Color color, float softness = 0.0f);
    void DrawSprite(const Sprite& sprite, const Placement& where, Color tint, Flip flip = {});
    // Part of a sprite, uv from 0 to 1 (v up), stretched over the placement (filled images).
    void DrawSpritePart(const Sprite& sprite, Rect uv, const Placement& where, Color tint, Flip flip = {});
    // A 9-slice: the sprite's borders keep their size (border pixels × borderScale reference
    // pixels each), the middle stretches.
    void DrawSliced(const Sprite& sprite, const Placement& where, Color tint, float borderScale,
                    bool fillCenter = true);
    // Copies of the sprite, each `tile` reference pixels, filling the placement from its bottom-left
    // corner, the pattern shifted by `offset` copies (its fraction counts; x to the left, y down).
    void DrawTiled(const Sprite& sprite, const Placement& where, Color tint, Vector2 tile, Vector2 offset);
    // Lines laid out for an unscaled rectangle, drawn into `where` (that rectangle times `scale`).
    void DrawText(const TextLayoutResult& layout, const Placement& where, Vector2 scale, Color color);
    void DrawPolyline(const std::vector<Vector2>& points, bool closed, Color color);

    // Clipping to rectangles in reference pixels, nested.
    void PushClip(Rect reference);
    void PopClip();
    bool ClippedAway() const { return clipEmpty_; }

    Picture ReadPixels();

    TextureCache& Textures() { return textures_; }
    TextCache& Texts() { return texts_; }

private:
    struct OutRect {
        float x0, y0, x1, y1;  // output pixels, y down
    };
    OutRect ToOutput(const Rect& r, bool snap) const;
    void Blit(SDL_Texture* texture, const SDL_Rect* src, const Rect& piece, const Placement& where,
              Color tint, Flip flip = {});
    void BlitOut(SDL_Texture* texture, const SDL_Rect* src, OutRect dst, const Placement& where, Color tint,
                 Flip flip);
    // An unturned, unflipped copy on the software renderer: drawn from a copy kept at its drawn
    // size and tint when it is scaled or tinted, without blending when it is opaque and untinted.
    void BlitSoftware(SDL_Texture* texture, const SDL_Rect* src, OutRect dst, Color tint);
    // Cuts a turned blit larger than the clip down to the part that can show in it; false when
    // none can.
    bool CropTurned(SDL_Rect& src, SDL_FRect& dst, Vector2 pivot, float angle, Flip flip) const;
    // 9 pieces: source columns/rows (texture pixels, rows top-down) onto destination columns/rows
    // (reference pixels, rows top-down, so y falls). centerColor: fill the middle with it instead.
    void NineSlice(SDL_Texture* texture, const int srcX[4], const int srcY[4], const float dstX[4],
                   const float dstY[4], const Placement& where, Color tint, bool fillCenter,
                   std::optional<Color> centerColor = std::nullopt);
    void ApplyClip();

    SDL_Renderer* renderer_;
    Viewport viewport_;
    TextureCache textures_;
    TextCache texts_;
    ShapeCache shapes_;
    std::vector<OutRect> clips_;
    bool clipEmpty_ = false;
    bool software_ = false;
    // Smaller pieces are cheap to scale and tint each frame and would only crowd the cache.
    static constexpr int kMinPreparedCopyPixels = 64 * 64;
};

}  // namespace zv
