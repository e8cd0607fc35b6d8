#pragma once

#include "engine/core/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace zv {

// A push button: a click (press and release on it) raises onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    HandlerList<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace zv
