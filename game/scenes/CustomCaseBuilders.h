#pragma once

#include "game/scenes/MenuBuilders.h"

class OpenCustomDefaultCase;

// The builders of the custom case's screens, which BuildCustomCase puts together.
namespace game::menu {

// The screen of a custom case's opening over the whole canvas, hidden, with its opener.
OpenCustomDefaultCase* BuildCustomCaseScreen(const MenuContext& c, zv::Transform* canvas);

}  // namespace game::menu
