/*
 * Decides when the new-case popup may appear and passes control to the saved-case check when it is
 * not needed. Start, the services event and the waiting routine all lead to CheckPopupPermission,
 * which either starts a bounded wait for the data or applies the player conditions and calls
 * ShowUI. The waiting flag keeps those entry points from starting several routines, and the
 * accepted mark in the preferences outlives the session.
 */
#include "game/cases/CasePopupNotification.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/cases/RequestCasePaymentService.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"

namespace Assets::Scripts::UIScripts {
namespace {

constexpr std::int32_t kRegistered = 2;

}  // namespace

void CasePopupNotification::OnEnable() {
    if (GameCore* core = GameCore::Instance())
        core->OnServicesInitializationHandler.Add(this, &CasePopupNotification::CheckPopupPermission);
    // The flag is cleared first so that enabling the object again does not wipe a later
    // acceptance.
    if (_clearDebugSaveData) {
        _clearDebugSaveData = false;
        zv::Log::Info("Clear new case notification data");
        zv::Prefs::SetInt(_newCaseNameData, 0);
    }
}

void CasePopupNotification::OnDisable() {
    // Without this reset the flag would stay true after the routine was stopped, and no later
    // check could start a new wait.
    _waiting = false;  // the routine stops with the object
    if (GameCore* core = GameCore::Instance())
        core->OnServicesInitializationHandler.Remove(this, &CasePopupNotification::CheckPopupPermission);
}

void CasePopupNotification::Start() {
    CheckPopupPermission();
}

bool CasePopupNotification::ServicesLoaded() {
    const Services::DataService* data = Services::DataService::Instance();
    const GameCore* core = GameCore::Instance();
    // Both the profile and the system record are required, because CheckPopupPermission reads them
    // without testing again.
    return data != nullptr && data->IsLoaded() && core != nullptr && core->SaveData.has_value();
}

void CasePopupNotification::CheckPopupPermission() {
    if (!ServicesLoaded()) {
        if (!_waiting && gameObject()->activeInHierarchy()) StartRoutine(CheckWhenLoaded());
        return;
    }
    const bool dailyRewardShown = _dailyRewardManager && _dailyRewardManager->activeInHierarchy();
    const Services::DataService& data = *Services::DataService::Instance();
    // The age answer lives in the profile (0 until the question is answered).
    if (data.Authorization() != kRegistered || !zv::Prefs::HasKey(kShowFirstCaseKey) ||
        GameCore::Instance()->SaveData->RewardPending != 0 || dailyRewardShown || data.Age() == 0)
        return;
    ShowUI();
}

zv::Routine CasePopupNotification::CheckWhenLoaded() {
    _waiting = true;
    // Unscaled time keeps the limit at five real seconds even when the game's time scale is
    // changed.
    const double giveUp = zv::Time::unscaledTime() + kLoadWaitSeconds;
    co_await zv::WaitUntil{[giveUp] { return ServicesLoaded() || zv::Time::unscaledTime() >= giveUp; }};
    _waiting = false;
    // The wait also ends on timeout, so the state is tested again; calling the check regardless
    // would start another wait and repeat without end.
    if (!ServicesLoaded()) {
        zv::Log::Warning(
            "[CasePopupNotification::CheckPopupPermission] The profile has not loaded: no popup");
        co_return;
    }
    CheckPopupPermission();
}

void CasePopupNotification::ShowUI() {
    if (!_isRequireToShowNotification || zv::Prefs::GetInt(_newCaseNameData) != 0) {
        if (_casePaymentService) _casePaymentService->CheckPossibilityToShowUI();
        return;
    }
    if (_popupUI) _popupUI->SetActive(true);
}

// The mark is stored before the handover, so the next ShowUI goes straight to the payment service.
void CasePopupNotification::AcceptNotification() {
    zv::Prefs::SetInt(_newCaseNameData, 1);
    if (_popupUI) _popupUI->SetActive(false);
    if (_casePaymentService) _casePaymentService->CheckPossibilityToShowUI();
}

}  // namespace Assets::Scripts::UIScripts
