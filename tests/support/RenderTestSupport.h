#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace zv::test {

// A sprite of solid colour columns, left to right (one colour: the whole sprite).
inline std::shared_ptr<Sprite> Columns(const std::vector<Color>& colors, int width, int height,
                                       float ppu = 100.0f) {
    std::vector<std::uint8_t> px(static_cast<size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = colors[static_cast<size_t>(x * static_cast<int>(colors.size()) / width)];
            std::uint8_t* p = &px[static_cast<size_t>(y * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(c.a * 255);
        }
    }
    return Sprite::Create(Texture::FromPixels(width, height, std::move(px)), "test", {0.5f, 0.5f}, ppu);
}

// Is the pixel within a few levels of the colour (renderers round differently)?
inline bool Near(const Picture& p, int x, int y, Color c, int tolerance = 6) {
    const std::uint8_t* px = p.At(x, y);
    const float want[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(px[i] - static_cast<int>(want[i] * 255.0f + 0.5f)) > tolerance) return false;
    }
    return true;
}

// Pixels in [x0, x1) × [y0, y1) for which `test` holds.
inline int Count(const Picture& p, int x0, int y0, int x1, int y1,
                 const std::function<bool(const std::uint8_t*)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(p.At(x, y)) ? 1 : 0;
    return n;
}

}  // namespace zv::test
