#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

// Changes to the scene objects a component holds by handle. A handle its scene left empty (a
// test's or a trimmed scene's) changes nothing, so each call checks for it.
namespace game {

inline void Show(const zv::Ref<zv::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetText(const zv::Ref<zv::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void SetInteractable(const zv::Ref<zv::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace game
