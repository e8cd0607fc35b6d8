#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Assets::Scripts {
class RequestCasePaymentService;
}

namespace Assets::Scripts::UIScripts {

// The one-time popup that announces a new case in the main menu; once it is accepted (or when it
// is not wanted) it hands over to the saved-case check. It waits for a registered player who has
// seen the first case and answered the age question, with no daily reward waiting. Scene data.
class CasePopupNotification : public zv::Component {
public:
    // The preference key that records that this popup was accepted.
    std::string _newCaseNameData = "New_case_";
    zv::Ref<zv::GameObject> _popupUI;
    // The daily-reward panel; while it is shown the popup waits.
    zv::Ref<zv::GameObject> _dailyRewardManager;
    zv::Ref<RequestCasePaymentService> _casePaymentService;
    bool _isRequireToShowNotification = true;
    // Test aid: forget that the popup was accepted.
    bool _clearDebugSaveData = false;

    // Goes on to ShowUI when the player may see it; waits first for the profile and the system
    // record when they are still loading.
    void CheckPopupPermission();
    void ShowUI();
    // The popup's button.
    void AcceptNotification();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static constexpr const char* kShowFirstCaseKey = "ShowFirstCase";
    // Real seconds the check waits for the profile and the system record to load.
    static constexpr float kLoadWaitSeconds = 5.0f;

private:
    static bool ServicesLoaded();
    zv::Routine CheckWhenLoaded();

    bool _waiting = false;
};

}  // namespace Assets::Scripts::UIScripts
