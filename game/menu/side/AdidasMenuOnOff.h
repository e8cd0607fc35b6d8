#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Called at the end of the side menu's closing animation: hides the menu.
class AdidasMenuOnOff : public zv::Component {
public:
    zv::Ref<zv::GameObject> obj;

    void off() {
        if (obj) obj->SetActive(false);
    }
};
