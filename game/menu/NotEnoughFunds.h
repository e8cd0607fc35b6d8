#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The not-enough-funds notice: its close button hides it.
class NotEnoughFunds : public zv::Component {
public:
    zv::Ref<zv::GameObject> panel;

    void OffInfoMenu() {
        if (panel) panel->SetActive(false);
    }
};
