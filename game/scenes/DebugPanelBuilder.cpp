// The debug panel: a developer's tool with no screen of its own, set from scripts or the debugger.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/cases/DebugPanel.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/menu/AllScript.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {

void BuildDebugPanel(const MenuContext& c, Assets::Scripts::Case::OpenNewCaseSystem* opener) {
    // A player's game never carries the switches that clear his collection.
    if (!zv::Application::isDevelopment()) return;
    auto* panel = zv::GameObject::Create("DebugPanel")->AddComponent<Assets::Scripts::Case::DebugPanel>();
    panel->_allScript = &c.hub;
    panel->_openCaseSystem = opener;
}

}  // namespace game::menu
