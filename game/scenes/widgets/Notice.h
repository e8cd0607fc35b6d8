#pragma once

#include "game/scenes/widgets/Modal.h"

#include <string>

namespace zv {
class Text;
}

namespace game::widgets {

// A paragraph on a popup's card, centred, `top` pixels below the card's top, shrinking to fit.
zv::Text* ModalNote(const ScreenContext& c, const Modal& modal, const Name& name, const std::string& text,
                    float top, float height);
// A notice: a popup with a note and one button, named "OffInfoMenu", that hides it.
Modal MakeNotice(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& title,
                 const std::string& note, const std::string& button);

}  // namespace game::widgets
