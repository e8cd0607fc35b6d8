#pragma once

#include "game/menu/AllScript.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::Case {
class OpenNewCaseSystem;
}

class FirstCaseOpen;

namespace zv {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace zv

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

// One button of the collection grid: a dark box named after the description it opens for
// brawler `id` (unusable until the hub says otherwise), a `cell`-sized portrait area in
// `portraitColor` at its top and the name under it.
struct CollectionCell {
    zv::GameObject* root;
    zv::Button* button;
    zv::Image* back;
    zv::Image* portrait;
    zv::Text* name;
};
CollectionCell MakeCollectionCell(const MenuContext& c, zv::Transform* content, std::int32_t id, float cell,
                                  zv::Color portraitColor, const std::string& name);

// The band of the main screen that holds the row of case tiles, from the screen's top.
inline constexpr float kCaseRowTop = 1180.0f;
inline constexpr float kCaseRowHeight = 360.0f;

// The menu's background picture and the decoration over the free backgrounds.
void BuildBackdrop(const MenuContext& c, zv::Transform* canvas);
// "mainMenu": top bar, the current brawler, the section buttons, the news and "Играть". Returns
// the top bar's toggle of the side menu.
zv::Button* BuildMainScreen(const MenuContext& c, zv::Transform* canvas);
// "brawlersMenu" (the collection grid) and "brawlersDescription".
void BuildCollection(const MenuContext& c, zv::Transform* canvas);
// The chooser's ten custom brawlers, first in the collection grid's `content`, hidden until the
// custom case is complete (CustomCaseBuilder.cpp).
void BuildCustomBrawlerCells(const MenuContext& c, zv::Transform* content, float cell);
// The custom case: its tile at the end of the case row, its panel with the slot list and the
// slot settings, its notices and its opening screen (CustomCaseBuilder.cpp and the files beside).
void BuildCustomCase(const MenuContext& c, zv::Transform* canvas);
// "profile" with "bread".
void BuildProfile(const MenuContext& c, zv::Transform* canvas);
// "eventBS", the mini-game chooser.
void BuildMiniGameChooser(const MenuContext& c, zv::Transform* canvas);
// "shop", "brawlPass": frames whose offers and prizes come with their features.
void BuildShopPanels(const MenuContext& c, zv::Transform* canvas);
// "selectorColor", "selectorIcon" and "backGround": the nickname colour, avatar and background.
void BuildCustomisation(const MenuContext& c, zv::Transform* canvas);
// "skins", the skin shop, and "_chooseSkinMenu", the skin chooser over a description.
void BuildSkins(const MenuContext& c, zv::Transform* canvas);
// The profile's modals, over every panel: the age question, the steps of the nickname change and
// the notices of the skin shop.
void BuildProfileModals(const MenuContext& c, zv::Transform* canvas);
// "friends", "errorMenu", "informationMenu" and the chat panel.
void BuildInfoPanels(const MenuContext& c, zv::Transform* canvas);
// The bread clicker on its card of `size`.
void BuildBreadClicker(const widgets::ScreenContext& c, zv::Transform* card, zv::Vector2 size);
// "adidasMenu": the side menu that `toggle` slides in and out, over the main screen (built after
// everything on it), and the joke box's screen over the canvas.
void BuildSideMenu(const MenuContext& c, zv::Transform* canvas, zv::Button* toggle);
// "_inappChat": the pretend chat with its three partners.
void BuildChat(const MenuContext& c, zv::Transform* canvas);
// The cases: the row of tiles on the main screen with their odds, the case screen, the saved
// prize's panel with the service that remembers it, the new-case popup, the first case and the
// not-enough-funds notice. Built after the panels, so its screens lie over them. Returns the first
// case, which the first start shows.
FirstCaseOpen* BuildCases(const MenuContext& c, zv::Transform* canvas);
// The first start: "addNickname", the nickname panel a new player meets instead of the main menu,
// leading to `firstCase`; and the clearing of the older account keys. Built last, over everything.
void BuildFirstStart(const MenuContext& c, zv::Transform* canvas, FirstCaseOpen* firstCase);
// The developer's debug panel, only in the development environment (--dev): its switches clear
// brawlers or the custom case, or raise `opener`'s drop chance (DebugPanelBuilder.cpp).
void BuildDebugPanel(const MenuContext& c, Assets::Scripts::Case::OpenNewCaseSystem* opener);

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
// Makes a popup built with the kit one of the hub's, which Esc closes; returns it.
const widgets::Modal& HubPopup(const MenuContext& c, const widgets::Modal& modal);
// Makes `root` one of the hub's popups: Esc hides it before any panel, the newest first.
void AddHubPopup(const MenuContext& c, zv::GameObject* root);

}  // namespace game::menu
