#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scenes/widgets/Name.h"

#include <span>

class AllScript;

// How the main menu's panels are reached: each panel, the panel it is opened from, the
// operations that open and close it (its back button and Esc run the close), and whether
// BackToMainMenu hides it. The open and close operations, Esc, the back buttons, the builders and
// the tests all read this one table.
struct PanelRoute {
    using Panel = zv::Ref<zv::GameObject> AllScript::*;
    using Operation = game::widgets::Named<AllScript, void()>;

    game::widgets::Named<AllScript, zv::Ref<zv::GameObject>> panel;
    Panel parent;
    Operation open;  // empty for the panels opened with a brawler (the description, the skin chooser)
    Operation close;
    bool homeHides;
};

// Panels opened from another panel come before their parents, so the first one shown is the
// topmost.
std::span<const PanelRoute> PanelRoutes();
// The route of a panel field, or nullptr (logged) for a field that is not a routed panel.
const PanelRoute* RouteOf(PanelRoute::Panel panel);
