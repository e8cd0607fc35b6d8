/*
 * Fills the UI style's sprite slots from the kit, which caches those pictures without painting
 * them yet.
 */
#include "game/art/ArtUiStyle.h"

#include "game/art/ArtKit.h"

namespace game::art {

zv::UiStyle ArtUiStyle(ArtKit& kit) {
    zv::UiStyle s;
    s.panelSprite = kit.Panel(PanelStyle::Dark);
    s.buttonSprite = kit.Button(ButtonColor::Yellow);
    s.secondaryButtonSprite = kit.Button(ButtonColor::Blue);
    s.fieldSprite = kit.InputField();
    s.knobSprite = kit.SliderHandle();
    s.trackSprite = kit.SliderTrack();
    s.fillSprite = kit.SliderFill(ButtonColor::Green);
    s.checkBoxSprite = kit.ToggleBox();
    s.checkMarkSprite = kit.ToggleCheck();
    // Only these tints are set; any other colour in the style keeps its default.
    s.panel = s.button = s.secondaryButton = s.field = s.knob = s.track = zv::Color::White();
    return s;
}

}  // namespace game::art
