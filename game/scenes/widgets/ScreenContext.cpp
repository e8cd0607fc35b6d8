/*
 * Assembles the context that widget builders take, with the factory and the pictures drawing on
 * the same shared art kit.
 */
#include "game/scenes/widgets/ScreenContext.h"

#include "game/art/ArtKit.h"
#include "game/art/ArtUiStyle.h"
#include "game/art/Palette.h"
#include "game/art/SoundKit.h"

namespace game::widgets {

ScreenContext ScreenContext::Standard(zv::AudioSource* clickSource) {
    art::ArtKit& kit = art::ArtKit::Shared();
    return {zv::UiFactory(ScreenStyle(kit)), kit, art::SoundKit::Shared().Clip(art::Sound::UiClick),
            clickSource};
}

zv::UiStyle ScreenStyle(art::ArtKit& art) {
    zv::UiStyle s = art::ArtUiStyle(art);
    // Applies to factory buttons by default; ChunkyButton recolours its own label white.
    s.buttonText = art::Palette::Ink;
    return s;
}

}  // namespace game::widgets
