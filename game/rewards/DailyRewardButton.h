#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class DailyRewardManager;

namespace Assets::Scripts::DailyRewards {

// One day of the reward calendar: its number, its reward's picture and amount, and its state:
// collected (ticked), available (glowing, the only one that can be pressed) or still to come.
// Fields are scene data unless they say otherwise.
class DailyRewardButton : public zv::Component {
public:
    std::int32_t DayNumber = 0;  // 1 to 30
    std::string RewardType;
    zv::Ref<zv::Text> DayText, QuantityText;
    zv::Ref<zv::GameObject> Glow, Checkmark, GemsImage, CoinsImage, TicketsImage;
    zv::Ref<zv::Button> button;
    zv::Ref<DailyRewardManager> _manager;
    zv::Ref<zv::Text> DebugText;
    // The "tomorrow" ribbon: the reward the player comes back for.
    zv::Ref<zv::GameObject> _tomorrowBadge;
    // The gold edge of the day that can be collected, shown with its glow.
    zv::Ref<zv::GameObject> _todayFrame;

    // Shows day `dayNumber` + 1 with its reward; only an available day that is not collected glows
    // and can be pressed.
    void Construct(DailyRewardManager* manager, std::int32_t dayNumber, const std::string& rewardType,
                   bool isRewardAvailable, bool isRewardCollected, const std::string& quantity);
    // Shows the one picture of the reward type (none for an unknown type).
    void SetActiveRewardImage(const std::string& rewardType);
    // The day's button: collects the reward.
    void ClickButton();
    void MarkTomorrow(bool tomorrow);

    // How much the available day swells and shrinks, and how long one swell takes (seconds).
    static constexpr float kPulseScale = 1.07f;
    static constexpr float kPulseSeconds = 0.7f;
    // Seconds of one turn of the available day's glow.
    static constexpr float kGlowTurnSeconds = 12.0f;
};

}  // namespace Assets::Scripts::DailyRewards
