#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <utility>

// A fixed-size array of pictures made on first use: element i comes from the painter, which is
// expected to keep what it paints (the art kit does), so a picture costs its painting once and
// only when something shows it.
class SpriteArray {
public:
    using Painter = std::function<std::shared_ptr<zv::Sprite>(int index)>;

    SpriteArray() = default;
    SpriteArray(int count, Painter painter) : count_(count > 0 ? count : 0), painter_(std::move(painter)) {}

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Element `index`, 0 to size() - 1.
    std::shared_ptr<zv::Sprite> operator[](int index) const { return painter_(index); }

private:
    int count_ = 0;
    Painter painter_;
};
