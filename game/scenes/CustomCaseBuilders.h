#pragma once

#include "game/scenes/MenuBuilders.h"

class CustomDefaultBox;
class OpenCustomDefaultCase;

namespace zv {
class InputField;
}  // namespace zv

// The builders of the custom case's screens, which BuildCustomCase puts together.
namespace game::menu {

// The screen of a custom case's opening over the whole canvas, hidden, with its opener.
OpenCustomDefaultCase* BuildCustomCaseScreen(const MenuContext& c, zv::Transform* canvas);
// The popups where the custom avatar and background are typed, previewed and bought; hub popups.
void BuildCustomLooks(const MenuContext& c, zv::Transform* canvas);

// An input field `name` with `hint` while empty, at `at` (reference pixels) of `parent`.
zv::InputField* Field(const MenuContext& c, zv::Transform* parent, const widgets::Name& name,
                      const std::string& hint, zv::Vector2 at, zv::Vector2 size);
// Runs the box's operation whenever the field's text changes.
void OnEdit(zv::InputField* field, CustomDefaultBox* box, void (CustomDefaultBox::*operation)());

}  // namespace game::menu
