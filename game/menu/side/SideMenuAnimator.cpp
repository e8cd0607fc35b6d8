/*
 * Turns one named flag into a sliding panel: each accepted call replaces the slide in progress,
 * announces the start, then announces opened or closed on arrival.
 */
#include "game/menu/side/SideMenuAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"

void SideMenuAnimator::SetBool(std::string_view name, bool value) {
    if (name != kClose) {
        zv::Log::Error("[SideMenuAnimator::SetBool] No parameter {}", name);
        return;
    }
    if (!panel) return;
    zv::Tween::Kill(panel.Get());
    onSlideStarted.Raise();
    // Closing starts from wherever the panel is, even halfway through opening; y is carried over
    // unchanged.
    const zv::Vector2 from = panel->anchoredPosition();
    if (!value) panel->SetAnchoredPosition({hiddenX, from.y});  // opening starts outside
    const float target = value ? hiddenX : shownX;
    zv::UiTween::AnchorPos(panel.Get(), {target, from.y}, seconds)
        .SetEase(value ? zv::Ease::InQuad : zv::Ease::OutBack)
        .SetLink(gameObject())
        .OnComplete([this, value] { (value ? onClosed : onOpened).Raise(); });
}
