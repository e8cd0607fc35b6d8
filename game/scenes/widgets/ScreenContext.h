#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStyle.h"

#include <memory>

namespace game::art {
class ArtKit;
}

namespace game::widgets {

// What every widget of a screen is made with: the UI factory in the screen style, the art kit the
// pictures come from, and the click each button makes, played on `clickSource` (no click when
// either is missing).
struct ScreenContext {
    zv::UiFactory ui;
    art::ArtKit& art;
    std::shared_ptr<zv::AudioClip> click;
    zv::Ref<zv::AudioSource> clickSource;

    // The game's screens: the shared art kit, its style and the interface click.
    static ScreenContext Standard(zv::AudioSource* clickSource);
};

// The factory's controls in the art kit's pictures, with dark labels on the bright buttons.
zv::UiStyle ScreenStyle(art::ArtKit& art);

}  // namespace game::widgets
