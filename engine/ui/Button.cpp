/*
 * Raises onClick for a pointer click, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace zv {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace zv
