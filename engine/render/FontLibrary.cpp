/*
 * Opens the UI fonts through SDL_ttf on first use and keeps them by weight and pixel size until
 * the library is destroyed. Measure and LineHeight both go through Font, so they share its size
 * clamp and its cache.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

namespace zv {

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ready_ = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (!ready_) Log::Error("[FontLibrary] TTF_Init failed: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(bool bold, int pixelSize) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldPath : kRegularPath, pixelSize);
    if (font == nullptr) {
        // Logged once, since each further size would fail and report again.
        if (!missingReported_) Log::Error("[FontLibrary] Cannot open the UI font: {}", TTF_GetError());
        missingReported_ = true;
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored too, as nullptr, so that size is not tried on disk again.
    fonts_[key] = font;
    return font;
}

Vector2 FontLibrary::Measure(std::string_view text, bool bold, int pixelSize) {
    TTF_Font* font = Font(bold, pixelSize);
    if (font == nullptr) return {};
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view need not be. Empty text skips the
    // call and measures zero wide but a full line high.
    if (!text.empty() && TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

float FontLibrary::LineHeight(bool bold, int pixelSize) {
    TTF_Font* font = Font(bold, pixelSize);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

}  // namespace zv
