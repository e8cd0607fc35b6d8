#pragma once

// The screen kit: how every screen of the game is built (menus, panels, HUDs, game-over screens).
//
//   constexpr auto kContinue = ZV_NAMED(Menu, ContinueGame);  // {"ContinueGame", &Menu::ContinueGame}
//   constexpr auto kBuy = ZV_NAMED(Menu, BuyBG);
//   const ScreenContext c = ScreenContext::Standard(clickSource);  // factory, art kit, click
//   zv::Transform* canvas = c.ui.CreateCanvas("Canvas")->transform();
//   PanelFrame pause = MakePanelFrame(c, canvas, ZV_FIELD(menu, _pauseMenu), "Пауза", kContinue);
//   Bind(c, pause.back, &menu, kContinue);  // the back button "ContinueGame" runs menu.ContinueGame()
//   zv::Text* score = Label(c, pause.body, ZV_FIELD(menu, _scoreText), "0", 64);  // fills menu._scoreText
//   TopLeft(score->gameObject(), 40.0f, 40.0f, {400.0f, 90.0f});
//   zv::Button* buy = ChunkyButton(c, pause.body, CallName(kBuy, 16), "Купить", ButtonColor::Green, 56);
//   Bind(c, buy, &menu, kBuy, 16);  // the button "BuyBG(16)" runs menu.BuyBG(16)
//
// Rules of the house:
// - Name objects after the field they fill (ZV_FIELD) and buttons after the operation they run,
//   with its argument (ZV_NAMED, CallName(op, 16) gives "BuyBG(16)"): scripts and tests find
//   them by those names.
// - Bind buttons to a component's operation: the button holds a weak handle and clicks on the
//   context's source; never capture a raw pointer to a component in a handler.
// - Place with TopLeft / TopCentre in reference pixels (1080 × 1920, y downwards from the
//   parent's top); rows of similar widgets come from a table and one loop.
#include "game/scenes/widgets/Bind.h"
#include "game/scenes/widgets/Layout.h"
#include "game/scenes/widgets/Modal.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/Notice.h"
#include "game/scenes/widgets/PanelFrame.h"
#include "game/scenes/widgets/ScreenContext.h"
#include "game/scenes/widgets/Widgets.h"
