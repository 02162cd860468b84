#pragma once
// The game's answer to what the level-complete screen asks of the game manager: Next and the
// rewarded ads. InstallGameHosts() connects it at start-up.
//
//   InstallGameHosts();   // the framework step of start-up, before any level opens
// Main thread only.
namespace MainGame {

void InstallGameHosts();
// Puts the stand-in back (tests).
void RemoveGameHosts();

}  // namespace MainGame
