#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

namespace zv {

TextureCache::~TextureCache() {
    for (auto& [id, e] : entries_) SDL_DestroyTexture(e.texture);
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
            entries_.erase(texture->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.source = texture;
    }
    SDL_UpdateTexture(e.texture, nullptr, texture->Pixels().data(), texture->width() * 4);
    e.version = texture->version();
    return e.texture;
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace zv
