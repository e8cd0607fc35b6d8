#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// The renderer's copies of textures: uploaded on first use, uploaded again when the texture's
// pixels change (its version), freed once the texture itself is gone. For a software renderer it
// also keeps copies scaled to the size they are drawn at and tinted as they are drawn: scaling or
// tinting while blending is the costly part of a software frame (about ten times a plain blend),
// and an idle screen draws the same pieces at the same sizes and tints every frame.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // Every pixel of the upload is opaque (so it may be copied without blending).
    bool IsOpaque(SDL_Texture* uploaded) const;
    // The part `src` of an uploaded texture scaled to width × height pixels and multiplied by the
    // tint (8-bit channels, as the renderer's colour and alpha modulation), made with the renderer
    // itself (the same filtering and rounding as a tinted, scaled copy) and kept while it is
    // drawn; nullptr for a texture this cache did not upload. The renderer's target and clip are
    // left as found.
    SDL_Texture* Prepared(SDL_Texture* uploaded, const SDL_Rect& src, int width, int height,
                          std::uint32_t tintRgba);
    // Frees the copies of textures that no longer exist, and the scaled copies not drawn since
    // the last sweep.
    void Sweep();
    size_t Size() const { return entries_.size(); }
    size_t ScaledSize() const { return scaled_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
    };
    struct ScaledKey {
        std::uint64_t id, version;
        int x, y, w, h, width, height;
        std::uint32_t tint;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<SDL_Texture*, std::uint64_t> idOf_;  // uploads back to their texture id
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
};

}  // namespace zv
