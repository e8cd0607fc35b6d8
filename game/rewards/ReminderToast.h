#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Notification.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Scripts::UIScripts::DailyRewards {

// A reminder that comes due while the game runs, shown in the game as a card that slides down
// from the top of the screen, stays a few seconds and slides away; it lets every tap through. One
// for the whole run: the first to wake survives scene changes, so it shows over any scene. Real
// time, so it also comes and goes while the game is paused. Fields are scene data; the card is
// built hidden.
class ReminderToast : public zv::Component {
public:
    static ReminderToast* Instance() { return instance_.Get(); }

    zv::Ref<zv::RectTransform> _toast;
    zv::Ref<zv::Text> _toastTitle, _toastText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Slides the card in with these lines (again, with the new lines, when it is shown already).
    void Show(const std::string& title, const std::string& text);

    // Seconds the card stays, and how long it takes to slide in or out.
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kSlideSeconds = 0.35f;
    // The card's top below the screen's top when shown, in reference pixels.
    static constexpr float kShownTop = 28.0f;

private:
    void OnNotificationDue(const zv::ScheduledNotification& due);
    zv::Routine HideLater();
    void Slide(float top, zv::Ease ease);

    zv::RoutineId _hiding{};
    static inline zv::Ref<ReminderToast> instance_;
};

}  // namespace Scripts::UIScripts::DailyRewards
