#pragma once

#include <map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// White textures the painter tints: a plain pixel for fills and rounded boxes drawn as 9-slices
// (corner radius and soft edge in output pixels), made once per size.
class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;
    ~ShapeCache();

    SDL_Texture* WhitePixel();
    // A (2r+1)² texture: corners of radius r around a one-pixel middle. softness fades the edge
    // inwards over that many pixels (1 is a crisp antialiased edge).
    SDL_Texture* RoundedBox(int radius, int softness);

    static constexpr int kMaxRadius = 256;

private:
    SDL_Texture* Make(int size, const unsigned char* rgba);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::map<std::pair<int, int>, SDL_Texture*> boxes_;
};

}  // namespace zv
