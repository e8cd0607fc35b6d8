#pragma once

#include <cstddef>

#include <cstdint>
#include <vector>

namespace zv {

// Pixels read back from the output: straight-alpha RGBA, 8 bits each, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* At(int x, int y) const {
        return rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
};

}  // namespace zv
