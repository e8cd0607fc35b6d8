#pragma once

#include "engine/core/Vector2.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <string>

namespace zv {
class GameObject;
class Text;
class Transform;
}  // namespace zv

namespace game::widgets {

// A card over a dimmed screen that holds every tap meant for what lies below.
struct ModalFrame {
    zv::GameObject* root;  // the dimmed screen, hidden
    zv::Transform* card;
    zv::Vector2 size;
};

// Modal `name` (hidden) under `parent`: the dimmed screen with a rounded card of `size` in its
// middle, the card's yellow `heading` along its top.
ModalFrame MakeModal(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 size,
                     const std::string& heading);
// A paragraph in the card, centred, `top` pixels below the card's top, shrinking to fit.
zv::Text* ModalNote(const ScreenContext& c, const ModalFrame& modal, const Name& name,
                    const std::string& text, float top, float height);
// A notice: a modal with a note and one button, named "OffInfoMenu", that hides it.
ModalFrame MakeNotice(const ScreenContext& c, zv::Transform* parent, const Name& name,
                      const std::string& heading, const std::string& note, const std::string& button);

}  // namespace game::widgets
