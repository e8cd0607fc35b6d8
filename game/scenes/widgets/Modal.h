#pragma once

#include "engine/core/Vector2.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <string>

namespace zv {
class GameObject;
class Transform;
}  // namespace zv

namespace game::widgets {

// A popup: a dimmed screen that holds the taps from what lies below, with a card in its middle.
struct Modal {
    zv::GameObject* root;  // named, hidden: show it to open the popup
    zv::Transform* card;
    zv::Vector2 cardSize;
};

// Popup `name` (hidden) under `parent`, its card `cardSize` with `title` along its top in the
// heading colour (no title when empty). Contents go on the card below the first 140 pixels.
Modal MakeModal(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 cardSize,
                const std::string& title);

}  // namespace game::widgets
