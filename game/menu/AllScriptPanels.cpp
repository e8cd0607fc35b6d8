// The hub's panels, along the panel routes: each open operation hides the panel's parent and shows
// the panel, each close operation the reverse; a few also count a first visit.
#include "game/menu/AllScript.h"

#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/PanelRoutes.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;

namespace {

// Sets a first-visit key and says whether this was the first visit ("seen" is exactly 1).
bool FirstVisit(const char* key) {
    // A key that was never written reads as 0 and so counts as a first visit, as does any stored
    // value other than 1.
    if (zv::Prefs::GetInt(key, 0) == 1) return false;
    zv::Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

// Either side may be unset and the other is still switched. Hiding comes first, so if both refs
// named one object it would end up shown.
void AllScript::Switch(const zv::Ref<zv::GameObject>& hide, const zv::Ref<zv::GameObject>& show) {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

// The member pointer serves both as the key that finds the route and as the way to reach this
// hub's own object. A panel without a route is left alone: nothing is hidden or shown.
void AllScript::OpenPanel(zv::Ref<zv::GameObject> AllScript::*panel) {
    if (const PanelRoute* route = RouteOf(panel)) Switch(this->*route->parent, this->*panel);
}

// Passes the same pair as OpenPanel in the opposite order, so closing brings back the parent that
// opening hid.
void AllScript::ClosePanel(zv::Ref<zv::GameObject> AllScript::*panel) {
    if (const PanelRoute* route = RouteOf(panel)) Switch(this->*panel, this->*route->parent);
}

// The panel opens before the profile is asked for, so a missing profile costs only the event and
// the statistics, not the shop itself.
void AllScript::OpenShop() {
    OpenPanel(&AllScript::shop);
    DataService* data = game::Profile("AllScript::OpenShop");
    if (data == nullptr) return;
    // This first visit is remembered in the profile, unlike the preference keys FirstVisit uses,
    // and later visits send an event of their own.
    if (data->HasEnteredShop() == 0) {
        data->SetEnteredShop(1);
        SendEvent(Events::kShopFirst);
    } else {
        SendEvent(Events::kShopRegular);
    }
    RenewalStatistics();
}

void AllScript::ClosedShop() {
    ClosePanel(&AllScript::shop);
}

void AllScript::OpenEvents() {
    OpenPanel(&AllScript::eventBS);
    SendEvent(Events::kButtonPlay);
}

void AllScript::ClosedEvents() {
    ClosePanel(&AllScript::eventBS);
}

// The event goes out once per stored key, but the bread card is switched on at every opening.
void AllScript::OpenProfileMenu() {
    OpenPanel(&AllScript::profile);
    if (FirstVisit("HasEverEnteredProfile")) SendEvent(Events::kPlayerMenuFirst);
    ActivateBread();
}

void AllScript::ClosedProfileMenu() {
    ClosePanel(&AllScript::profile);
}

void AllScript::OpenZorbPass() {
    OpenPanel(&AllScript::brawlPass);
}

void AllScript::ClosedZorbPass() {
    ClosePanel(&AllScript::brawlPass);
}

void AllScript::OpenSelectorColor() {
    OpenPanel(&AllScript::selectorColor);
}

void AllScript::ClosedSelectorColor() {
    ClosePanel(&AllScript::selectorColor);
}

void AllScript::OpenSelectorIcon() {
    OpenPanel(&AllScript::selectorIcon);
}

void AllScript::ClosedSelectorIcon() {
    ClosePanel(&AllScript::selectorIcon);
}

void AllScript::OpenBrawlers() {
    OpenPanel(&AllScript::brawlersMenu);
    if (FirstVisit("HasEverEnteredFighters")) SendEvent(Events::kFightersFirst);
}

void AllScript::ClosedBrawlers() {
    ClosePanel(&AllScript::brawlersMenu);
}

void AllScript::OpenBackGround() {
    OpenPanel(&AllScript::backGround);
}

void AllScript::ClosedBackGround() {
    ClosePanel(&AllScript::backGround);
}

void AllScript::OpenFriendMenu() {
    OpenPanel(&AllScript::friends);
}

void AllScript::ClosedFriendMenu() {
    ClosePanel(&AllScript::friends);
}

void AllScript::OpenErrorMenu() {
    OpenPanel(&AllScript::errorMenu);
}

void AllScript::CloseErrorMenu() {
    ClosePanel(&AllScript::errorMenu);
}

void AllScript::OpenInappChatMenu() {
    OpenPanel(&AllScript::_inappChat);
}

void AllScript::CloseInappChatMenu() {
    ClosePanel(&AllScript::_inappChat);
}

void AllScript::OpenInformation() {
    OpenPanel(&AllScript::informationMenu);
}

void AllScript::CloseInformation() {
    ClosePanel(&AllScript::informationMenu);
}

// Walks the whole route table but hides just the panels whose route has homeHides set; the rest
// keep their state. Panels are switched off directly, not through their close methods, so no
// intermediate parent is shown on the way. The main menu comes on last, whatever was open before.
void AllScript::BackToMainMenu() {
    for (const PanelRoute& route : PanelRoutes())
        if (route.homeHides && this->*route.panel.member) (this->*route.panel.member)->SetActive(false);
    if (mainMenu) mainMenu->SetActive(true);
}

void AllScript::OpenSkins() {
    OpenPanel(&AllScript::skins);
}

void AllScript::ClosedSkins() {
    ClosePanel(&AllScript::skins);
}

// The chooser is refreshed on every opening because idBrawler, or the ownership of its skin, may
// have changed since it was last shown.
void AllScript::OpenChooseSkin() {
    OpenPanel(&AllScript::_chooseSkinMenu);
    changeTextureChooseSkin();
}

void AllScript::CloseChooseSkin() {
    ClosePanel(&AllScript::_chooseSkinMenu);
}

// Closes at most one popup per call and returns whether it did, so a caller can fall through to
// CloseTopPanel on false. The order of _popups decides which one counts as the top: the first
// visible entry wins.
bool AllScript::CloseTopPopup() {
    for (const zv::Ref<zv::GameObject>& popup : _popups) {
        // activeInHierarchy passes over a popup that is switched on under a hidden parent, since
        // the player cannot see it and closing it would seem to do nothing.
        if (!popup || !popup->activeInHierarchy()) continue;
        popup->SetActive(false);
        return true;
    }
    return false;
}

// The order of the route table decides which open panel goes first. It is closed through the
// route's own close method, so whatever that method does besides hiding the panel, such as
// bringing back the parent, still happens.
bool AllScript::CloseTopPanel() {
    for (const PanelRoute& route : PanelRoutes()) {
        const zv::GameObject* panel = (this->*route.panel.member).Get();
        // This looks at the panel's own switch, not at whether its parents are visible as
        // CloseTopPopup does.
        if (panel == nullptr || !panel->activeSelf()) continue;
        (this->*route.close.member)();
        return true;
    }
    return false;
}
