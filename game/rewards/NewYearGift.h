#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Case {
class NewCase;
}

namespace Assets::Src::Scripts::UIScripts::NewYear {

// The New Year gift on the main menu: a pulsing gift icon that, pressed on 1 January 2025 (UTC),
// opens one of five cases for free, once per device; on other days it shows a message instead.
// Fields are scene data unless they say otherwise; the builder fills them before the component
// wakes.
class NewYearGift : public zv::Component {
public:
    zv::Ref<zv::Image> _gift;  // the icon, with its button
    // The message popup and its inner panel (the part that is scaled).
    zv::Ref<zv::Image> _giftInfoParent, _giftInfoChild;
    zv::Ref<zv::Text> _giftInfoText;
    // The cases the gift can open: copies of priced tiles.
    std::vector<zv::Ref<Assets::Scripts::Case::NewCase>> _cases;
    zv::Ref<zv::Button> _giftButton;  // found on _gift when the component wakes
    zv::DateTime _currentDate;        // the universal time of the last press

    void Awake() override;
    // Starts the icon's pulse and listens to its button.
    void Start() override;
    void OnDestroy() override;

    void OnGiftClick();
    // 1 January 2025, universal time.
    static bool CheckIsNewYearGiftDate(zv::DateTime date);
    // Opens a free copy of one of the cases, drawn at random, and marks the gift taken.
    void NewYearPresentCase();
    // Opens a free copy of case `value` (0 to 4).
    void SetFreeCase(std::int32_t value);
    void NewYearUiMessage(const std::string& text);
    // The popup's button.
    void CloseGiftInfo();

    // 1 once the gift has been taken.
    static constexpr const char* kGiftKey = "NY2025";
    static constexpr std::int32_t kGiftYear = 2025;
    static constexpr size_t kCaseCount = 5;
    static constexpr const char* kTakenMessage =
        "Ты уже получил свой подарок от деда мороза, жди следующего года чтобы получить новый!";
    static constexpr const char* kWaitingMessage =
        "На новый год тебя будет ждать подарок, только успей его забрать, у тебя будет всего один день! А "
        "пока "
        "лучше иди выбивать себе новых бойцов!";
    static constexpr const char* kTooLateMessage =
        "К сожалению, ты не успел забрать подарок в этом году. Возвращайся в следующем году, и обязательно "
        "получишь свой подарок!";
    // The icon's pulse: up to this scale in this many seconds, back and forth for ever.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1.0f;
    // The popup's inner panel grows from this scale to 1 in this many seconds.
    static constexpr float kPopupStartScale = 0.1f;
    static constexpr float kPopupSeconds = 0.25f;

private:
    zv::Ref<Assets::Scripts::Case::NewCase> _freeCase;  // the copy the gift opens
};

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
