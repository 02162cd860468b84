#pragma once
// The template names of the level screen's components and its panels:
//
//   {"component": "PropButton", "type": "Search", "coins": {"ref": "Price"}}
//
// RegisterScreenTypes() registers the board's and the controller's types first
// (UI::RegisterLevelTypes) and then these, and puts the panels that have no panel id in the
// registry by name (so that a script can open them: `open-dialog MainGamePanel`). Call it once at
// the start of the program, before the first template loads; later calls do nothing.
namespace MainGame {

void RegisterScreenTypes();
// The panels without an id, by name, into the panel registry (again after a registry reset).
void RegisterScreenPanels();

}  // namespace MainGame
