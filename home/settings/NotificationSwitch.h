#pragma once
// The player's notification switch as the settings dialog sees it: GameData.isNotiOpen together
// with whether the system lets the game post notifications (the desktop always does). Switching
// off cancels what the game has scheduled in the local notification store; switching on only
// sets the flag, and the game's notification scheduling puts its alarms back at the next change
// of day or pause.
//
// Main thread only.
namespace MainGame {

class NotificationSwitch {
 public:
  static bool IsNotiStateOpen() { return true; }
  static void SetNotiState(bool open);
};

}  // namespace MainGame
