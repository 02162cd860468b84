#pragma once
// The template names of the game flow's screens (the level-complete screen), registered after
// presentation's types:
//
//   {"component": "LevelPassPanel"}
//
// RegisterScreenTypes() registers the types it builds on first; call it once at the start of
// the program, before the first template loads; later calls do nothing.
namespace MainGame {

void RegisterScreenTypes();

}  // namespace MainGame
