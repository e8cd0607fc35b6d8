#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace zv {

// A region of a texture with a pivot: what images and sprite renderers draw. Pixel rectangle
// (x, y from the top-left of the texture), pivot from 0 to 1 (0.5, 0.5 is the centre), and how
// many pixels make one world unit when drawn in the world.
struct Sprite {
    std::shared_ptr<Texture> texture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string name;
    // Nine-slice border in pixels: left, bottom, right, top. The corners keep their size and the
    // edges and centre stretch; all zero means the sprite is not sliced.
    int border[4] = {0, 0, 0, 0};

    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
        auto s = std::make_shared<Sprite>();
        s->width = texture->width();
        s->height = texture->height();
        s->texture = std::move(texture);
        s->pivot = pivot;
        s->pixelsPerUnit = pixelsPerUnit;
        s->name = std::move(name);
        return s;
    }
};

}  // namespace zv
