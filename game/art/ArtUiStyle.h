#pragma once

#include "engine/ui/UiStyle.h"

namespace game::art {

class ArtKit;

// The UI factory's controls made of the kit's pictures, shown as painted (white tints): dark
// panels, yellow buttons (blue secondary ones), green slider fills and check-box toggles.
zv::UiStyle ArtUiStyle(ArtKit& kit);

}  // namespace game::art
