#pragma once

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"

#include <array>
#include <functional>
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

// The sprite a recipe paints, made on first use: its size, name and border now (a dry run of the
// recipe paints nothing), its pixels the first time they are drawn or prepared (the recipe again,
// for real, on whichever thread asks first). A picture that is never drawn is never painted.
inline std::shared_ptr<zv::Sprite> PaintedOnFirstUse(std::function<std::shared_ptr<zv::Sprite>()> recipe) {
    std::shared_ptr<zv::Sprite> sprite;
    {
        const zv::PixelCanvas::DryRun dry;
        sprite = recipe();
    }
    const int width = sprite->texture->width(), height = sprite->texture->height();
    sprite->texture = zv::Texture::Deferred(
        width, height, [recipe = std::move(recipe)] { return recipe()->texture->Pixels(); });
    return sprite;
}

}  // namespace game::art
