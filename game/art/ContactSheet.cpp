#include "game/art/ContactSheet.h"

#include "engine/render/PixelCanvas.h"

#include <algorithm>

namespace game::art {

std::shared_ptr<zv::Texture> ContactSheet::Build(const std::vector<std::shared_ptr<zv::Sprite>>& sprites,
                                                 int columns, int cell) {
    constexpr int kGap = 12;
    const int count = std::max<int>(1, static_cast<int>(sprites.size()));
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    zv::PixelCanvas sheet(columns * (cell + kGap) + kGap, rows * (cell + kGap) + kGap);
    sheet.Clear(zv::Color::Hex(0xD9DCE8));
    const float tile = 16.0f;
    for (float y = 0; y < static_cast<float>(sheet.height()); y += tile)
        for (float x = 0; x < static_cast<float>(sheet.width()); x += tile)
            if (static_cast<int>((x + y) / tile) % 2 == 0)
                sheet.Fill(zv::Shape::Rect(x, y, tile, tile), zv::Color::Hex(0xC9CCDA));
    for (size_t i = 0; i < sprites.size(); ++i) {
        const zv::Texture& tex = *sprites[i]->texture;
        const zv::PixelCanvas picture = zv::PixelCanvas::FromTexture(tex);
        const float scale = std::min(
            1.0f, static_cast<float>(cell) / static_cast<float>(std::max(tex.width(), tex.height())));
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const float x = static_cast<float>(kGap + col * (cell + kGap)) +
                        (static_cast<float>(cell) - static_cast<float>(tex.width()) * scale) / 2;
        const float y = static_cast<float>(kGap + row * (cell + kGap)) +
                        (static_cast<float>(cell) - static_cast<float>(tex.height()) * scale) / 2;
        sheet.Draw(picture, std::round(x), std::round(y), scale);
    }
    return sheet.ToTexture();
}

}  // namespace game::art
