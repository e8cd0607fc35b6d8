#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Called at the end of an animation: its button can be pressed again.
class PressureLimitation : public zv::Component {
public:
    zv::Ref<zv::Button> button;

    void ButtonOn() {
        if (button) button->SetInteractable(true);
    }
};
