#pragma once
// The game's answers to what the board, the in-level controller and the in-level screen ask of
// the game around them: the level in play and its saving writes (GameProgressMgr), the game
// manager's input flag, level state and finish chain (GameMgr), the player record and the
// inventory, the bonus words. InstallGameHosts() connects them at start-up; everything they do
// not answer keeps the puzzle folder's own stand-in answer.
//
//   InstallGameHosts();   // the framework step of start-up, before any level opens
// Main thread only.
namespace MainGame {

void InstallGameHosts();
// Puts the puzzle folder's stand-ins back (tests).
void RemoveGameHosts();

}  // namespace MainGame
