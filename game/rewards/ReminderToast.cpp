/*
 * Turns a due notification into an in-game card. The component listens while it is enabled, and
 * the surviving instance passes the title and text to the card, which slides in, waits and slides
 * out on unscaled time. One stored routine does the hiding, and each new message restarts it.
 */
#include "game/rewards/ReminderToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "game/patterns/KeepFirstAwake.h"

namespace Scripts::UIScripts::DailyRewards {

void ReminderToast::Awake() {
    Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this);
}

void ReminderToast::OnEnable() {
    zv::LocalNotifications::Get().notificationDue.Add(this, &ReminderToast::OnNotificationDue);
}

void ReminderToast::OnDisable() {
    zv::LocalNotifications::Get().notificationDue.Remove(this, &ReminderToast::OnNotificationDue);
}

void ReminderToast::OnNotificationDue(const zv::ScheduledNotification& due) {
    // A duplicate that is still enabled hears the event as well; this keeps the reminder to one
    // card.
    if (instance_.Get() != this) return;
    Show(due.notification.title, due.notification.text);
}

void ReminderToast::Show(const std::string& title, const std::string& text) {
    if (!_toast) {
        zv::Log::Warning("[ReminderToast::Show] No card to show \"{}\" on", title);
        return;
    }
    if (_toastTitle) _toastTitle->SetText(title);
    if (_toastText) _toastText->SetText(text);
    zv::Log::Info("[ReminderToast::Show] \"{}\": {}", title, text);
    zv::GameObject* card = _toast->gameObject();
    // A card already on screen, even one sliding out, skips this and moves on from where it is.
    if (!card->activeSelf()) {
        // From just above the screen's top edge.
        _toast->SetAnchoredPosition({_toast->anchoredPosition().x, _toast->sizeDelta().y});
        card->SetActive(true);
    }
    Slide(-kShownTop, zv::Ease::OutBack);
    // The old countdown has to go, or it would hide the new message early: a second message 3
    // seconds after the first would get 1 second instead of 4.
    StopRoutine(_hiding);
    _hiding = StartRoutine(HideLater());
}

zv::Routine ReminderToast::HideLater() {
    co_await zv::WaitForSecondsRealtime{kShownSeconds};
    Slide(_toast ? _toast->sizeDelta().y : 0.0f, zv::Ease::InBack);
    // Waits out the slide, so the card is switched off after it has left the screen.
    co_await zv::WaitForSecondsRealtime{kSlideSeconds};
    if (_toast) _toast->gameObject()->SetActive(false);
}

void ReminderToast::Slide(float top, zv::Ease ease) {
    if (!_toast) return;
    // Two tweens on the same position would fight, so the running slide ends first.
    zv::Tween::Kill(_toast.Get());
    zv::UiTween::AnchorPos(_toast.Get(), {_toast->anchoredPosition().x, top}, kSlideSeconds)
        .SetEase(ease)
        .SetUnscaledTime();
}

}  // namespace Scripts::UIScripts::DailyRewards
