#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

// The side menu's slide: its bool "AdidiasMenuClose" slides the panel out past the screen's edge
// (true) or in (false); each slide raises its end event when done. The panel slides along x
// between `shownX` and `hiddenX` (reference pixels of its anchored position).
class SideMenuAnimator : public zv::Component {
public:
    zv::Ref<zv::RectTransform> panel;
    float shownX = 0.0f;
    float hiddenX = 0.0f;
    float seconds = 0.25f;
    // At the start of either slide, and at its end.
    zv::HandlerList<> onSlideStarted;
    zv::HandlerList<> onOpened, onClosed;

    static constexpr std::string_view kClose = "AdidiasMenuClose";

    // Only "AdidiasMenuClose" is known; another name logs and changes nothing.
    void SetBool(std::string_view name, bool value);
};
