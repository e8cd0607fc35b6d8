/*
 * Gives one free case per device on a single day and answers presses on other days with a popup.
 * The button is looked up on waking and listened to from the start; a press reads the UTC time and
 * the saved flag, then draws a case or picks a message. The draw goes through one reusable case
 * component, and the flag is written last, after the case screen is seen to hold that very case.
 */
#include "game/rewards/NewYearGift.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"

namespace Assets::Src::Scripts::UIScripts::NewYear {

using Assets::Scripts::Case::NewCase;

void NewYearGift::Awake() {
    if (_gift) _giftButton = _gift->GetComponent<zv::Button>();
}

void NewYearGift::Start() {
    if (_giftButton) _giftButton->onClick.Add(this, &NewYearGift::OnGiftClick);
    if (!_gift) return;
    zv::Tween::Scale(_gift->transform(), kPulseScale, kPulseSeconds)
        .SetEase(zv::Ease::Linear)
        .SetLoops(-1, zv::LoopType::Yoyo);
}

void NewYearGift::OnDestroy() {
    if (_giftButton) _giftButton->onClick.Remove(this, &NewYearGift::OnGiftClick);
}

bool NewYearGift::CheckIsNewYearGiftDate(zv::DateTime date) {
    return date.Month() == 1 && date.Day() <= 1 && date.Year() == kGiftYear;
}

void NewYearGift::OnGiftClick() {
    _currentDate = zv::Clock::UtcNow();
    const int taken = zv::Prefs::GetInt(kGiftKey, 0);
    // With the flag at 0, a press on 31 December 2024 gives the waiting text, on 1 January 2025
    // the case, and on 2 January 2025 the too-late text.
    if (taken == 1) {
        NewYearUiMessage(kTakenMessage);
    } else if (taken == 0 && CheckIsNewYearGiftDate(_currentDate)) {
        NewYearPresentCase();
    } else if (taken != 0 || _currentDate.Year() != kGiftYear) {
        NewYearUiMessage(kWaitingMessage);
    } else {
        NewYearUiMessage(kTooLateMessage);
    }
}

void NewYearGift::NewYearPresentCase() {
    SetFreeCase(zv::Random::Range(0, static_cast<int>(kCaseCount)));
    // Taken only once its case is on the screen: a case screen that refused keeps the gift.
    const NewCase* freeCase = _freeCase.Get();
    const auto* opener = freeCase != nullptr ? freeCase->GetCaseSystem() : nullptr;
    // An open screen is not enough: it may be showing some other case, so the case it holds is
    // compared too.
    if (opener == nullptr || !opener->IsOpen() || opener->_newCase != freeCase) {
        zv::Log::Error("[NewYearGift::NewYearPresentCase] The gift's case did not open: the gift waits");
        return;
    }
    zv::Prefs::SetInt(kGiftKey, 1);
}

void NewYearGift::SetFreeCase(std::int32_t value) {
    // The scene's list can be shorter than kCaseCount or hold an empty entry; both end here, with
    // nothing opened.
    const bool known =
        value >= 0 && static_cast<size_t>(value) < _cases.size() && _cases[static_cast<size_t>(value)];
    if (!known) {
        zv::Log::Error("[NewYearGift::SetFreeCase] No case {} among the gift's {}", value, _cases.size());
        return;
    }
    // Made once and then reused, so a retry after a refused opening adds no second child.
    if (!_freeCase) {
        zv::GameObject* holder = zv::GameObject::Create("NewYearCase", transform());
        _freeCase = holder->AddComponent<NewCase>();
    }
    _freeCase->SetNewYearCaseSettings(*_cases[static_cast<size_t>(value)]);
    _freeCase->OpenCase();
}

void NewYearGift::NewYearUiMessage(const std::string& text) {
    if (_giftInfoText) _giftInfoText->SetText(text);
    // Shrunk before the parent is shown, so the panel does not appear at full size first.
    if (_giftInfoChild) _giftInfoChild->transform()->SetLocalScale(zv::Vector3::One() * kPopupStartScale);
    if (_giftInfoParent) _giftInfoParent->gameObject()->SetActive(true);
    if (!_giftInfoChild) return;
    zv::Tween::Scale(_giftInfoChild->transform(), 1.0f, kPopupSeconds).SetEase(zv::Ease::InCirc);
}

void NewYearGift::CloseGiftInfo() {
    if (_giftInfoParent) _giftInfoParent->gameObject()->SetActive(false);
}

}  // namespace Assets::Src::Scripts::UIScripts::NewYear
