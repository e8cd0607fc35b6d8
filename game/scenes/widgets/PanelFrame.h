#pragma once

#include "engine/core/Vector2.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <string>

namespace zv {
class Button;
class GameObject;
class Transform;
}  // namespace zv

namespace game::widgets {

// A full-screen panel: title bar with its back button, and the area below for its contents.
struct PanelFrame {
    zv::GameObject* root;
    zv::Transform* body;
    zv::Vector2 bodySize;
    zv::Button* back;  // bind it to the panel's close operation
};

// Panel `name` (hidden) under `parent`: a tinted screen over what lies below, a title bar with
// `title` and the back button named `backName`, and a rounded body.
PanelFrame MakePanelFrame(const ScreenContext& c, zv::Transform* parent, const Name& name,
                          const std::string& title, const Name& backName);

}  // namespace game::widgets
