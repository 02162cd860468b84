#pragma once
// The template names of the game flow's screens (the level-complete screen), registered after
// presentation's types:
//
//   {"component": "LevelPassPanel"}
//
// RegisterFlowScreenTypes() registers the types it builds on first; call it once at the start of
// the program, before the first template loads; later calls do nothing.
namespace MainGame {

void RegisterFlowScreenTypes();

}  // namespace MainGame
