/*
 * Adds a button's click sound as a listener holding its own source and clip.
 */
#include "game/scenes/widgets/Bind.h"

namespace game::widgets {

void AddClickSound(const ScreenContext& c, zv::Button* button) {
    if (!c.click) return;
    button->onClick.Add([source = c.clickSource, clip = c.click] {
        if (source) source->PlayOneShot(clip, 1.0f);
    });
}

}  // namespace game::widgets
