#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// The renderer's copies of textures: uploaded on first use, uploaded again when the texture's
// pixels change (its version), freed once the texture itself is gone.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // Frees the copies of textures that no longer exist.
    void Sweep();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace zv
