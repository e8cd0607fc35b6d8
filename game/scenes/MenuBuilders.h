#pragma once

#include "game/menu/AllScript.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <string>

namespace zv {
class Transform;
}

// The main menu's builders, one per group of panels; each creates its objects under the canvas
// and fills the hub's fields for them.
namespace game::menu {

// The screen kit's context with the hub the menu's buttons run.
struct MenuContext : widgets::ScreenContext {
    AllScript& hub;
};

// The hidden frame of the hub's panel field `panel` under the canvas, named after it, its back
// button named after the panel's close operation on its route and bound to it.
widgets::PanelFrame MenuPanel(const MenuContext& c, zv::Transform* canvas,
                              zv::Ref<zv::GameObject> AllScript::*panel, const std::string& title);

// The band of the main screen that holds the row of case tiles, from the screen's top.
inline constexpr float kCaseRowTop = 1180.0f;
inline constexpr float kCaseRowHeight = 360.0f;

// The menu's background picture and the decoration over the free backgrounds.
void BuildBackdrop(const MenuContext& c, zv::Transform* canvas);
// "mainMenu": top bar, the current brawler, the section buttons, the news and "Играть".
void BuildMainScreen(const MenuContext& c, zv::Transform* canvas);
// "brawlersMenu" (the collection grid) and "brawlersDescription".
void BuildCollection(const MenuContext& c, zv::Transform* canvas);
// "profile" with "bread", and the panels opened from it.
void BuildProfile(const MenuContext& c, zv::Transform* canvas);
// "eventBS", the mini-game chooser.
void BuildMiniGameChooser(const MenuContext& c, zv::Transform* canvas);
// "shop", "skins", "brawlPass": frames whose offers, skins and prizes come with their features.
void BuildShopPanels(const MenuContext& c, zv::Transform* canvas);
// "friends", "errorMenu", "informationMenu" and the chat panel.
void BuildInfoPanels(const MenuContext& c, zv::Transform* canvas);
// The cases: the row of tiles on the main screen with their odds, the case screen, the saved
// prize's panel with the service that remembers it, the new-case popup, the first case and the
// not-enough-funds notice. Built last, so its screens lie over every panel.
void BuildCases(const MenuContext& c, zv::Transform* canvas);

// ---- the economy's screens ----
// The shop's offers under its balances: coins for gems and tickets, the ads-for-gems ladder, the
// way to the promo codes.
void BuildShopOffers(const MenuContext& c, const widgets::PanelFrame& shop);
// The pass's level and its twenty prizes.
void BuildPassLadder(const MenuContext& c, const widgets::PanelFrame& pass);
// The profile's statistics and ad level.
void BuildStatistics(const MenuContext& c, const widgets::PanelFrame& profile);
// The popups over the panels, built after them so they are drawn on top: the pass's brawler
// prizes, the code panel, and the notices ("shopNotice" and the code's), topmost last.
void BuildPassDrops(const MenuContext& c, zv::Transform* canvas);
void BuildCodeMenu(const MenuContext& c, zv::Transform* canvas);
void BuildNotices(const MenuContext& c, zv::Transform* canvas);
// A popup of the hub: a modal Esc closes before any panel.
widgets::Modal HubPopup(const MenuContext& c, zv::Transform* canvas, const widgets::Name& name,
                        zv::Vector2 cardSize, const std::string& title);

}  // namespace game::menu
