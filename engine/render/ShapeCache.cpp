/*
 * Makes small white textures on demand and keeps them for reuse until the cache is destroyed. The
 * shape of a rounded box lives only in its alpha channel, so tinting can give it any colour.
 * Returned pointers stay owned by the cache, and callers must not destroy them.
 */
#include "engine/render/ShapeCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
ShapeCache::~ShapeCache() {
    if (white_ != nullptr) SDL_DestroyTexture(white_);
    for (auto& [key, t] : boxes_) SDL_DestroyTexture(t);
}

SDL_Texture* ShapeCache::Make(int size, const unsigned char* rgba) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (t == nullptr) {
        Log::Error("[ShapeCache] SDL_CreateTexture failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* ShapeCache::WhitePixel() {
    if (white_ == nullptr) {
        const unsigned char px[4] = {255, 255, 255, 255};
        white_ = Make(1, px);
    }
    return white_;
}

SDL_Texture* ShapeCache::RoundedBox(int radius, int softness) {
    // Clamping comes before the lookup, so requests that end up equal share one texture: radius 0
    // is stored as 1.
    radius = std::clamp(radius, 1, kMaxRadius);
    softness = std::clamp(softness, 1, radius);
    const auto key = std::make_pair(radius, softness);
    if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;

    const int n = 2 * radius + 1;
    std::vector<unsigned char> px(static_cast<size_t>(n * n) * 4, 255);
    const float r = static_cast<float>(radius);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Distance from the pixel's centre to the one-pixel middle square.
            const float cx = static_cast<float>(i) + 0.5f, cy = static_cast<float>(j) + 0.5f;
            const float dx = std::max({r - cx, 0.0f, cx - (r + 1.0f)});
            const float dy = std::max({r - cy, 0.0f, cy - (r + 1.0f)});
            // The half pixel centres the crisp edge. With radius 4 and softness 1, the middle
            // pixel of the left side is 3.5 away, giving 4 - 3.5 + 0.5 = 1, opaque; the corner
            // pixel is 4.95 away and becomes transparent.
            const float inside = r - std::sqrt(dx * dx + dy * dy) + 0.5f;
            float a = std::clamp(inside / static_cast<float>(softness), 0.0f, 1.0f);
            if (softness > 1) a = a * a * (3.0f - 2.0f * a);  // smooth fall-off for shadows
            px[static_cast<size_t>(j * n + i) * 4 + 3] = static_cast<unsigned char>(std::lround(a * 255.0f));
        }
    }
    SDL_Texture* t = Make(n, px.data());
    // A null from a failed Make is stored too, so that size returns null from then on without
    // another try.
    boxes_[key] = t;
    return t;
}

}  // namespace zv
