#pragma once
// The template names of the board's components, registered with the presentation framework's
// types:
//
//   {"component": "GridLetterTile", "moveAnimDuration": 0.2, "letterText": {"ref": "old/Letter"}}
//
// RegisterBoardTypes() registers the presentation types first (TesselFramework::
// RegisterPresentationTypes) and then these; call it once at the start of the program, before
// the first template loads; later calls do nothing.
namespace UI::Board {

void RegisterBoardTypes();

}  // namespace UI::Board
