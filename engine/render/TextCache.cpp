/*
 * Turns lines of text into SDL textures and keeps them by boldness, pixel size, colour and string,
 * so a repeated request costs a map lookup. Get stamps entries with the frame counter; EndFrame
 * advances that counter and evicts by the stamps, so it belongs at the end of each frame. The
 * cache owns the textures, and a Line is valid only until its entry is dropped.
 */
#include "engine/render/TextCache.h"

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace zv {

TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.line.texture != nullptr) SDL_DestroyTexture(e.line.texture);
}

TextCache::Line TextCache::Get(std::string_view text, bool bold, int pixelSize, std::uint32_t rgba) {
    if (text.empty()) return {};
    Key key{bold, pixelSize, rgba, std::string(text)};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    TTF_Font* font = FontLibrary::Get().Font(bold, pixelSize);
    // Failures are not stored, so the next request for the same text tries again.
    if (font == nullptr) return {};
    const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                          static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<3>(key).c_str(), color);
    if (surface == nullptr) {
        Log::Warning("[TextCache::Get] Cannot render text: {}", TTF_GetError());
        return {};
    }
    Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (line.texture == nullptr) return {};
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    entries_.emplace(std::move(key), Entry{line, frame_});
    return line;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& entry) {
        // A line last used in frame 10 is still kept at frame 610 and goes at 611.
        if (frame_ - entry.second.lastUsed <= kIdleFrames) return false;
        SDL_DestroyTexture(entry.second.line.texture);
        return true;
    });
    if (entries_.size() <= kCapacity) return;
    std::vector<std::uint64_t> ages;
    for (const auto& [key, e] : entries_) ages.push_back(e.lastUsed);
    // With 2050 entries the cutoff is the stamp at index 2 in age order, and only strictly older
    // lines go. Lines sharing the cutoff stay, so the map can remain above kCapacity.
    std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(entries_.size() - kCapacity),
                     ages.end());
    const std::uint64_t cutoff = ages[entries_.size() - kCapacity];
    std::erase_if(entries_, [cutoff](auto& entry) {
        if (entry.second.lastUsed >= cutoff) return false;
        SDL_DestroyTexture(entry.second.line.texture);
        return true;
    });
}

}  // namespace zv
