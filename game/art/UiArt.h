#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace game::art {

enum class ButtonColor { Blue, Green, Orange, Red, Yellow, Purple, Grey };
enum class PanelStyle { Light, Dark, Blue };

// Interface pieces. The sliceable ones carry their nine-slice border, sized so corners, outline and
// shine stay in the border and only flat colour stretches.
class UiArt {
public:
    // A chunky push button: lit face on a darker ledge, ink outline, soft shadow. 120 × 120.
    static std::shared_ptr<zv::Sprite> Button(ButtonColor color);
    // A round button of the same make, for icons. 112 × 112, not sliced.
    static std::shared_ptr<zv::Sprite> RoundButton(ButtonColor color);
    // A rounded window: outline, shadow and a soft inner rim. 128 × 128.
    static std::shared_ptr<zv::Sprite> Panel(PanelStyle style);
    // Plain white rounded box (radius 24) for tinting. 64 × 64.
    static std::shared_ptr<zv::Sprite> WhiteBox();
    // White disc for tinting (dots, round backdrops). 64 × 64.
    static std::shared_ptr<zv::Sprite> WhiteCircle();
    // A text field: white, inset shade at the top, ink outline. 96 × 96.
    static std::shared_ptr<zv::Sprite> InputField();
    // Slider parts: sunken track and coloured fill (sliceable, 64 × 36) and a round knob (64 × 64).
    static std::shared_ptr<zv::Sprite> SliderTrack();
    static std::shared_ptr<zv::Sprite> SliderFill(ButtonColor color);
    static std::shared_ptr<zv::Sprite> SliderHandle();
    // A toggle's box (72 × 72) and its green tick (64 × 64).
    static std::shared_ptr<zv::Sprite> ToggleBox();
    static std::shared_ptr<zv::Sprite> ToggleCheck();
    // A glowing ring that marks the selected tile. 96 × 96, sliced.
    static std::shared_ptr<zv::Sprite> SelectionFrame();
};

}  // namespace game::art
