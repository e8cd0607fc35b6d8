#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace zv {

// The colours, sizes and (optional) pictures the factory's controls are made of. Without
// sprites every control is a flat rounded shape of these colours with a soft shadow; with them,
// each piece is 9-sliced from its sprite (which brings its own shading) and tinted with its
// colour (white shows a sprite as it is; slider fills and check marks are never tinted).
// Sizes in reference pixels.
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
    std::shared_ptr<Sprite> secondaryButtonSprite;  // the primary button's when unset
    std::shared_ptr<Sprite> fieldSprite;
    std::shared_ptr<Sprite> knobSprite;   // slider handle and switch knob
    std::shared_ptr<Sprite> trackSprite;  // slider track
    std::shared_ptr<Sprite> fillSprite;   // slider fill
    // With both, toggles are check boxes (the mark shows while on) instead of switches.
    std::shared_ptr<Sprite> checkBoxSprite;
    std::shared_ptr<Sprite> checkMarkSprite;
};

}  // namespace zv
