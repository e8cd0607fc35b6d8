/*
 * Holds one constant table that ties menu panels to their parents and operations, and offers it in
 * two ways: PanelRoutes gives the whole table in order, RouteOf finds the row of one panel field.
 * Rows store pointers to members of AllScript, not panel objects, so the table needs no live menu
 * and a reader applies a row to the instance it has.
 */
#include "game/menu/PanelRoutes.h"

#include "engine/core/Log.h"
#include "game/menu/AllScript.h"

namespace {

// One route from the words of the panel table: panel, parent, open and close operations.
#define ZV_ROUTE(panel, parent, open, close, homeHides)                            \
    PanelRoute {                                                                   \
        ZV_NAMED(AllScript, panel), &AllScript::parent, ZV_NAMED(AllScript, open), \
            ZV_NAMED(AllScript, close), homeHides                                  \
    }
// Leaves the open entry empty, so code that walks the table must expect rows without an operation
// to run for opening.
#define ZV_ROUTE_WITHOUT_OPEN(panel, parent, close, homeHides)                                    \
    PanelRoute {                                                                                  \
        ZV_NAMED(AllScript, panel), &AllScript::parent, {}, ZV_NAMED(AllScript, close), homeHides \
    }

// Whether BackToMainMenu hides the panel.
constexpr bool kHomeHides = true;
// The mark concerns the row's own panel and not its children: profile is left, while
// selectorColor, opened from it, is hidden.
constexpr bool kHomeLeaves = false;

// Put a new row above the row of its parent. With _chooseSkinMenu, brawlersDescription and
// brawlersMenu all active, a search from the front then stops at _chooseSkinMenu. mainMenu is only
// ever a parent and has no row.
const PanelRoute kRoutes[] = {
    ZV_ROUTE_WITHOUT_OPEN(_chooseSkinMenu, brawlersDescription, CloseChooseSkin, kHomeHides),
    ZV_ROUTE_WITHOUT_OPEN(brawlersDescription, brawlersMenu, ClosedBrawlerDescription, kHomeHides),
    ZV_ROUTE(selectorColor, profile, OpenSelectorColor, ClosedSelectorColor, kHomeHides),
    ZV_ROUTE(selectorIcon, profile, OpenSelectorIcon, ClosedSelectorIcon, kHomeHides),
    ZV_ROUTE(backGround, profile, OpenBackGround, ClosedBackGround, kHomeHides),
    ZV_ROUTE(skins, profile, OpenSkins, ClosedSkins, kHomeHides),
    ZV_ROUTE(profile, mainMenu, OpenProfileMenu, ClosedProfileMenu, kHomeLeaves),
    ZV_ROUTE(shop, mainMenu, OpenShop, ClosedShop, kHomeHides),
    ZV_ROUTE(eventBS, mainMenu, OpenEvents, ClosedEvents, kHomeLeaves),
    ZV_ROUTE(brawlPass, mainMenu, OpenZorbPass, ClosedZorbPass, kHomeHides),
    ZV_ROUTE(brawlersMenu, mainMenu, OpenBrawlers, ClosedBrawlers, kHomeHides),
    ZV_ROUTE(customCaseMenu, mainMenu, OpenCustomCase, ClosedCustomCase, kHomeHides),
    ZV_ROUTE(friends, mainMenu, OpenFriendMenu, ClosedFriendMenu, kHomeLeaves),
    ZV_ROUTE(errorMenu, mainMenu, OpenErrorMenu, CloseErrorMenu, kHomeLeaves),
    ZV_ROUTE(informationMenu, mainMenu, OpenInformation, CloseInformation, kHomeLeaves),
    ZV_ROUTE(_inappChat, mainMenu, OpenInappChatMenu, CloseInappChatMenu, kHomeLeaves),
};

#undef ZV_ROUTE
#undef ZV_ROUTE_WITHOUT_OPEN

}  // namespace

std::span<const PanelRoute> PanelRoutes() {
    // The table has static storage, so the span stays valid after the call.
    return kRoutes;
}

// Compares member pointers, so the match is on which field is meant, whatever that field refers to
// at the moment.
const PanelRoute* RouteOf(PanelRoute::Panel panel) {
    for (const PanelRoute& route : kRoutes)
        if (route.panel.member == panel) return &route;
    // Climbing through the parents ends here too: mainMenu has no row, so asking for it logs and
    // gives nullptr.
    zv::Log::Error("[PanelRoutes::RouteOf] A panel without a route");
    return nullptr;
}
