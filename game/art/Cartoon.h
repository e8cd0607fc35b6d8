#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelCanvas.h"

namespace game::art {

// How a shape is drawn in the house style; sizes in pixels.
struct BoldStyle {
    float outline = 5.0f;     // ink width outside the shape
    float shadowDrop = 6.0f;  // how far the soft shadow falls below
    float shadowBlur = 10.0f;
    float shade = 0.18f;  // strength of the darker lower lip
    float lip = 0.0f;     // lip height; 0: a tenth of the shape's height
    bool gloss = true;    // the soft white shine at the top left
};

// The shape language shared by every recipe: rounded forms with a bold ink outline, lit from the
// top (lighter top, darker lower lip, a glossy highlight) over a soft drop shadow.
class Cartoon {
public:
    static void Bold(zv::PixelCanvas& canvas, const zv::Shape& shape, zv::Color body,
                     const BoldStyle& style = {});
    // Only the lighting (gradient, lip, gloss) of Bold, for parts inside an outlined whole. Reads
    // the shape several times: bake a complex one first.
    static void Lit(zv::PixelCanvas& canvas, const zv::Shape& shape, zv::Color body,
                    const BoldStyle& style = {});
    static void Gloss(zv::PixelCanvas& canvas, const zv::Shape& shape, float strength = 0.45f);

    static zv::Color Lighter(zv::Color c, float amount) {
        return zv::Color::Lerp(c, zv::Color::White(), amount).WithAlpha(c.a);
    }
    static zv::Color Darker(zv::Color c, float amount);
};

}  // namespace game::art
