/*
 * Draws one calendar day from the values its manager hands over and passes a press back to that
 * manager. Construct runs again on the same button whenever the calendar is rebuilt, so it sets
 * the marks to shown or hidden and kills running tweens before starting new ones.
 */
#include "game/core/SceneRefs.h"
#include "game/rewards/DailyRewardButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/rewards/DailyRewardCalendar.h"
#include "game/rewards/DailyRewardManager.h"

#include <fmt/format.h>

namespace Assets::Scripts::DailyRewards {
namespace {

using game::SetText;

using game::Show;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void DailyRewardButton::Construct(DailyRewardManager* manager, std::int32_t dayNumber,
                                  const std::string& rewardType, bool isRewardAvailable,
                                  bool isRewardCollected, const std::string& quantity) {
    _manager = manager;
    // The index passed in is zero-based, the day shown is not: index 0 reads as day 1.
    DayNumber = dayNumber + 1;
    RewardType = rewardType;
    SetText(DayText, fmt::format("День {}", DayNumber));
    SetActiveRewardImage(rewardType);
    SetText(QuantityText, quantity);
    const bool interactable = isRewardAvailable && !isRewardCollected;
    Show(Glow, interactable);
    Show(_todayFrame, interactable);
    if (button) button->SetInteractable(interactable);
    Show(Checkmark, isRewardCollected);
    SetText(DebugText, fmt::format("isInteractable =={}  and isRewardAvailable == {}",
                                   TrueFalse(interactable), TrueFalse(isRewardAvailable)));
    // Clears a ribbon left from an earlier build; the manager marks the right day once all buttons
    // are constructed.
    MarkTomorrow(false);
    // Today's day breathes, so the eye finds it at once.
    zv::Tween::Kill(transform());
    // Each pulse starts from normal size, and a day that is no longer available does not stay
    // swollen.
    transform()->SetLocalScale(zv::Vector3::One());
    if (interactable)
        zv::Tween::Scale(transform(), kPulseScale, kPulseSeconds)
            .SetEase(zv::Ease::InOutSine)
            .SetLoops(-1, zv::LoopType::Yoyo);
    if (!Glow) return;
    zv::Tween::Kill(Glow->transform());
    if (interactable)
        zv::Tween::LocalRotate(Glow->transform(), {0.0f, 0.0f, -360.0f}, kGlowTurnSeconds)
            .SetEase(zv::Ease::Linear)
            .SetLoops(-1, zv::LoopType::Incremental);
}

void DailyRewardButton::SetActiveRewardImage(const std::string& rewardType) {
    Show(GemsImage, rewardType == kGems);
    Show(CoinsImage, rewardType == kCoins);
    Show(TicketsImage, rewardType == kTickets);
}

void DailyRewardButton::ClickButton() {
    // Passes no day number: the manager pays the day its record stands at.
    if (_manager) _manager->CollectDailyReward();
}

void DailyRewardButton::MarkTomorrow(bool tomorrow) {
    Show(_tomorrowBadge, tomorrow);
}

}  // namespace Assets::Scripts::DailyRewards
