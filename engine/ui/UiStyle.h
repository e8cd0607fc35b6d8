#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace zv {

// The colours, sizes and (optional) pictures the factory's controls are made of. Without
// sprites every control is a flat rounded shape of these colours; with them, panels, buttons
// and fields are 9-sliced from the sprites and tinted with the colours (use white to show a
// sprite as it is). Sizes in reference pixels.
struct UiStyle {
    Color text = Color::Hex(0xFFFFFF);
    Color mutedText = Color::Hex(0xB9BEE8);
    Color panel = Color::Hex(0x2B3062);
    Color panelBorder = Color::Hex(0x414A8C);
    Color button = Color::Hex(0xFFB531);
    Color buttonText = Color::Hex(0x2E1D00);
    Color secondaryButton = Color::Hex(0x5468FF);
    Color secondaryButtonText = Color::Hex(0xFFFFFF);
    Color field = Color::Hex(0xF3F4FF);
    Color fieldText = Color::Hex(0x1F1C3D);
    Color placeholder = Color::Hex(0x8C91B8);
    Color accent = Color::Hex(0x3DDC97);
    Color track = Color::Hex(0x454C85);
    Color knob = Color::Hex(0xFFFFFF);
    Color shadow = Color(0.0f, 0.0f, 0.05f, 0.35f);

    float cornerRadius = 28.0f;
    float shadowDistance = 8.0f;
    int fontSize = 40;
    int titleSize = 60;
    float buttonHeight = 120.0f;
    float fieldHeight = 110.0f;

    std::shared_ptr<Sprite> panelSprite;
    std::shared_ptr<Sprite> buttonSprite;
    std::shared_ptr<Sprite> fieldSprite;
    std::shared_ptr<Sprite> knobSprite;
};

}  // namespace zv
