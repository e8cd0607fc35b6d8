#pragma once

#include "engine/core/Vector2.h"
#include "game/minigames/frame/MiniGameType.h"
#include "game/scenes/widgets/Name.h"
#include "game/scenes/widgets/ScreenContext.h"

#include <string>
#include <vector>

namespace zv {
class Button;
class GameObject;
class Transform;
}  // namespace zv

namespace Assets::Scripts::Games {
class DeathMenuController;
}

// The builders of the frame's screens, each filling the death menu's fields for what it makes.
// Sizes in reference pixels, placed from the parent's top-left corner, y downwards.
namespace game::frame {

using Assets::Scripts::Games::DeathMenuController;
using Assets::Scripts::Games::MiniGameType;

// The pause button's square at the top right of the score overlay.
inline constexpr float kPauseButtonSize = 130.0f;

// A dialog: a dimmed screen that keeps touches from what lies below, with a card of `size` in its
// middle and `title` at the card's top. Hidden.
struct Dialog {
    zv::GameObject* root;
    zv::Transform* card;
    zv::Vector2 size;
};
Dialog MakeDialog(const widgets::ScreenContext& c, zv::Transform* parent, const widgets::Name& name,
                  const std::string& title, zv::Vector2 size);
// An empty placed area named after a field, for a button that is shown and hidden as a whole.
zv::Transform* Slot(zv::Transform* parent, const widgets::Name& name, float x, float y, zv::Vector2 size);

// The pause button at the top right of the score overlay.
void BuildPauseButton(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu);
// The first-play help: the game's goal, its controls and the start button (returned).
zv::Button* BuildInfoPanel(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu,
                           MiniGameType type);
void BuildPauseMenu(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu);
// The reward panel (with the roulette), the result panel and the ticket offer; returns the
// continue buttons of a won pong set.
std::vector<zv::Button*> BuildDeathMenu(const widgets::ScreenContext& c, zv::Transform* canvas,
                                        DeathMenuController& menu, MiniGameType type);
// The roulette row with its sectors, pointer and value label, its top `y` below the card's top.
void BuildRoulette(const widgets::ScreenContext& c, zv::Transform* card, DeathMenuController& menu, float y);
void BuildLoadingScreen(const widgets::ScreenContext& c, zv::Transform* canvas, DeathMenuController& menu);

}  // namespace game::frame
