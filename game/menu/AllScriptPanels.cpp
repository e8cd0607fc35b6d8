// The hub's panels: each open operation hides its parent and shows the panel, each close operation
// the reverse; a few also count a first visit.
#include "game/menu/AllScript.h"

#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/DataService.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;

namespace {

// Sets a first-visit key and says whether this was the first visit ("seen" is exactly 1).
bool FirstVisit(const char* key) {
    if (zv::Prefs::GetInt(key, 0) == 1) return false;
    zv::Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

void AllScript::Switch(const zv::Ref<zv::GameObject>& hide, const zv::Ref<zv::GameObject>& show) {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

void AllScript::OpenShop() {
    Switch(mainMenu, shop);
    DataService* data = DataService::Instance();
    if (data->HasEnteredShop() == 0) {
        data->SetEnteredShop(1);
        SendEvent(Events::kShopFirst);
    } else {
        SendEvent(Events::kShopRegular);
    }
}

void AllScript::ClosedShop() {
    Switch(shop, mainMenu);
}

void AllScript::OpenEvents() {
    Switch(mainMenu, eventBS);
    SendEvent(Events::kButtonPlay);
}

void AllScript::ClosedEvents() {
    Switch(eventBS, mainMenu);
}

void AllScript::OpenProfileMenu() {
    Switch(mainMenu, profile);
    if (FirstVisit("HasEverEnteredProfile")) SendEvent(Events::kPlayerMenuFirst);
    if (bread) bread->SetActive(true);
}

void AllScript::ClosedProfileMenu() {
    Switch(profile, mainMenu);
}

void AllScript::OpenZorbPass() {
    Switch(mainMenu, brawlPass);
}

void AllScript::ClosedZorbPass() {
    Switch(brawlPass, mainMenu);
}

void AllScript::OpenSelectorColor() {
    Switch(profile, selectorColor);
}

void AllScript::ClosedSelectorColor() {
    Switch(selectorColor, profile);
}

void AllScript::OpenSelectorIcon() {
    Switch(profile, selectorIcon);
}

void AllScript::ClosedSelectorIcon() {
    Switch(selectorIcon, profile);
}

void AllScript::OpenBrawlers() {
    Switch(mainMenu, brawlersMenu);
    if (FirstVisit("HasEverEnteredFighters")) SendEvent(Events::kFightersFirst);
}

void AllScript::ClosedBrawlers() {
    Switch(brawlersMenu, mainMenu);
}

void AllScript::OpenBackGround() {
    Switch(profile, backGround);
}

void AllScript::ClosedBackGround() {
    Switch(backGround, profile);
}

void AllScript::OpenFriendMenu() {
    Switch(mainMenu, friends);
}

void AllScript::ClosedFriendMenu() {
    Switch(friends, mainMenu);
}

void AllScript::OpenErrorMenu() {
    Switch(mainMenu, errorMenu);
}

void AllScript::CloseErrorMenu() {
    Switch(errorMenu, mainMenu);
}

void AllScript::OpenInappChatMenu() {
    Switch(mainMenu, _inappChat);
}

void AllScript::CloseInappChatMenu() {
    Switch(_inappChat, mainMenu);
}

void AllScript::OpenInformation() {
    Switch(mainMenu, informationMenu);
}

void AllScript::CloseInformation() {
    Switch(informationMenu, mainMenu);
}

void AllScript::BackToMainMenu() {
    for (const zv::Ref<zv::GameObject>* panel : {&selectorColor, &selectorIcon, &shop, &brawlersMenu,
                                                 &brawlersDescription, &brawlPass, &backGround, &skins})
        if (*panel) (*panel)->SetActive(false);
    if (mainMenu) mainMenu->SetActive(true);
}

void AllScript::OpenSkins() {
    Switch(brawlersDescription, skins);
}

bool AllScript::CloseTopPanel() {
    // Panels opened from another panel come before their parents.
    static constexpr struct {
        zv::Ref<zv::GameObject> AllScript::*panel;
        void (AllScript::*close)();
    } kBackButtons[] = {
        {&AllScript::brawlersDescription, &AllScript::ClosedBrawlerDescription},
        {&AllScript::skins, &AllScript::BackToMainMenu},
        {&AllScript::selectorColor, &AllScript::ClosedSelectorColor},
        {&AllScript::selectorIcon, &AllScript::ClosedSelectorIcon},
        {&AllScript::backGround, &AllScript::ClosedBackGround},
        {&AllScript::profile, &AllScript::ClosedProfileMenu},
        {&AllScript::shop, &AllScript::ClosedShop},
        {&AllScript::eventBS, &AllScript::ClosedEvents},
        {&AllScript::brawlPass, &AllScript::ClosedZorbPass},
        {&AllScript::brawlersMenu, &AllScript::ClosedBrawlers},
        {&AllScript::friends, &AllScript::ClosedFriendMenu},
        {&AllScript::errorMenu, &AllScript::CloseErrorMenu},
        {&AllScript::informationMenu, &AllScript::CloseInformation},
        {&AllScript::_inappChat, &AllScript::CloseInappChatMenu},
    };
    for (const auto& entry : kBackButtons) {
        const zv::GameObject* panel = (this->*entry.panel).Get();
        if (panel == nullptr || !panel->activeSelf()) continue;
        (this->*entry.close)();
        return true;
    }
    return false;
}
