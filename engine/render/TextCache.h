#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// Rendered lines of text (white, tinted when drawn), kept while they are used: a label that does
// not change is rasterised once. Lines unused for a while are freed.
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The line at a pixel size, in white to be tinted as it is drawn, or in `rgba` (8-bit channels,
    // red in the top byte) for a software renderer, which blends a tinted copy far slower than a
    // plain one; an empty Line when there is nothing to draw or the font is missing.
    Line Get(std::string_view text, bool bold, int pixelSize, std::uint32_t rgba = 0xFFFFFFFFu);
    // Ends a frame: frees lines unused for kIdleFrames, and the oldest beyond kCapacity.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

    static constexpr std::uint64_t kIdleFrames = 600;
    static constexpr size_t kCapacity = 2048;

private:
    struct Entry {
        Line line;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<bool, int, std::uint32_t, std::string>;

    SDL_Renderer* renderer_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace zv
