#pragma once
// The template names of the level screen's components and its panels:
//
//   {"component": "PropButton", "type": "Search", "coins": {"ref": "Price"}}
//
// RegisterScreenTypes() registers the controller's and the board's types first
// (UI::RegisterLevelTypes) and then these. Call it once at the start of the program, before the
// first template loads; later calls do nothing. RegisterScreenPanels() puts the panels that have
// no panel id in the registry by name, so that a script can open them (`open-dialog
// MainGamePanel`).
namespace MainGame {

void RegisterScreenTypes();
// The panels without an id, by name, into the panel registry (again after a registry reset).
void RegisterScreenPanels();

}  // namespace MainGame
