#pragma once

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <string>

namespace game::art {

// Nine-slice border in pixels: left, bottom, right, top (as zv::Sprite keeps it).
using SliceBorder = std::array<int, 4>;

// The painted canvas as a sprite of the whole texture, with its slice border.
inline std::shared_ptr<zv::Sprite> MakeSprite(const zv::PixelCanvas& canvas, std::string name,
                                              SliceBorder border = {0, 0, 0, 0}) {
    auto sprite = zv::Sprite::Create(canvas.ToTexture(), std::move(name));
    for (size_t i = 0; i < border.size(); ++i) sprite->border[i] = border[i];
    return sprite;
}

}  // namespace game::art
