#pragma once

class AllScript;

namespace game {

// Adds the main menu to the scene being built (or to the active scene): the "Main Camera" object
// carrying the hub (AllScript) and its three sound sources, and the canvas with every panel. The
// hub fills the menu once the profile service has loaded. Portraits not painted yet are painted on
// the engine's workers from here on.
AllScript* BuildMainMenu();

}  // namespace game
