/*
 * Keeps one SDL upload per Texture id, plus scaled and tinted copies rendered from those uploads.
 * Callers take an upload from Get and may pass that pointer to IsOpaque or Prepared, which trace
 * it back to its entry through idOf_. Sweep frees copies not requested since the previous sweep
 * and uploads whose Texture is gone, so pointers from Get and Prepared should not be held across
 * it.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <utility>

namespace zv {

namespace {

bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    // Alpha is every fourth byte: 3, 7, 11 and so on.
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
    for (auto& [id, e] : entries_) SDL_DestroyTexture(e.texture);
}

size_t TextureCache::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<std::uint64_t>{}(k.id) ^ (std::hash<std::uint64_t>{}(k.version) << 1);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>{}(v);
    h = h * 1000003u ^ std::hash<std::uint32_t>{}(k.tint);
    return h;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    Entry& e = entries_[texture->id()];
    if (e.texture != nullptr && e.version == texture->version()) return e.texture;
    if (e.texture == nullptr) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture->width(), texture->height());
        if (e.texture == nullptr) {
            Log::Error("[TextureCache::Get] SDL_CreateTexture failed: {}", SDL_GetError());
            // Removes the entry that operator[] added, so none is left with a null texture.
            entries_.erase(texture->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.source = texture;
        idOf_[e.texture] = texture->id();
    }
    const std::vector<std::uint8_t>& pixels = texture->Pixels();
    // Refreshes the existing upload in place, so its pointer and its idOf_ entry stay valid across
    // versions.
    SDL_UpdateTexture(e.texture, nullptr, pixels.data(), texture->width() * 4);
    e.version = texture->version();
    e.opaque = AllOpaque(pixels);
    return e.texture;
}

bool TextureCache::IsOpaque(SDL_Texture* uploaded) const {
    const auto id = idOf_.find(uploaded);
    if (id == idOf_.end()) return false;
    const auto e = entries_.find(id->second);
    return e != entries_.end() && e->second.opaque;
}

SDL_Texture* TextureCache::Prepared(SDL_Texture* uploaded, const SDL_Rect& src, int width, int height,
                                    std::uint32_t tintRgba) {
    const auto id = idOf_.find(uploaded);
    if (id == idOf_.end()) return nullptr;
    const Entry& e = entries_.at(id->second);
    // The version is part of the key, so copies made before a re-upload no longer match and the
    // next Sweep frees them.
    const ScaledKey key{id->second, e.version, src.x, src.y, src.w, src.h, width, height, tintRgba};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) return nullptr;
    // Target and clip are read before the switch, because changing the target also changes the
    // clip.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, copy);
    // A new target starts with undefined content, so the pixels overwrite it, alpha included,
    // instead of blending with it.
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
    // A tint of 0xFF8000C0 gives red 255, green 128, blue 0 and alpha 192.
    SDL_SetTextureColorMod(uploaded, static_cast<Uint8>(tintRgba >> 24), static_cast<Uint8>(tintRgba >> 16),
                           static_cast<Uint8>(tintRgba >> 8));
    SDL_SetTextureAlphaMod(uploaded, static_cast<Uint8>(tintRgba));
    SDL_RenderCopy(renderer_, uploaded, &src, nullptr);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    scaled_.emplace(key, ScaledCopy{copy});
    return copy;
}

void TextureCache::Sweep() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        const auto source = entries_.find(it->first.id);
        // The exchange comes first so that the flag is cleared whatever the other tests say. A
        // copy drawn once survives the next Sweep and goes at the one after.
        const bool keep = std::exchange(it->second.used, false) && source != entries_.end() &&
                          source->second.version == it->first.version && !source->second.source.expired();
        if (keep) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        }
    }
    std::erase_if(entries_, [this](auto& entry) {
        if (!entry.second.source.expired()) return false;
        // Dropped together with its upload: SDL may reuse the address, and Prepared expects a
        // pointer found in idOf_ to have an entry.
        idOf_.erase(entry.second.texture);
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace zv
