#pragma once
// The player's A/B test groups, drawn once per start inside the game manager's preload, right
// after the country and language are known. The stored app version tells a new player (0, a
// fresh record) from an old one, and an old one who upgraded (stored and installed versions
// differ). The pass stamps the install and last-open times, draws the groups into the player
// record (GameData), reports each draw as a "TEST_..." analytics event, moves data that older
// versions kept elsewhere, and sends the second-day retention events.
//
//   GameVersionMgr::S().HandlerVersion();   // once, at start
//   GameVersionMgr::S().ReportWordGroup();  // when the first level ever starts
//
// Draws: one value of the global generator in [0, 1] (both ends included) per group, only when
// the group's rule applies; a group marked "if unset" is drawn only while it is negative, so a
// draw never repeats. Country tests use the detected country (FlowHost), language tests the
// game language, where English also holds for Vietnamese, Thai and an unknown language.
//
// Each of the three passes (new player, old player, all players) is guarded: an error ends that
// pass, is logged ("handle new user error:", "handle old user error:", "handle all user error:"
// with its message) and goes to the crash reporter, and the next pass still runs. No draw
// depends on the network. Main thread only.
#include <cstdint>

#include "base/DateTime.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class GameData;

class GameVersionMgr : public TesselFramework::TSingleton<GameVersionMgr> {
 public:
  GameVersionMgr();

  // The whole start-up pass.
  void HandlerVersion();
  // The word-list group's report, once per install: 0 "word_list_divide_0", 1 .. 4
  // "TEST_WordList_<n>", nothing for any other group.
  void ReportWordGroup();

  // The previous start's time (local), taken from the player record before this start
  // overwrites it; the current time until then.
  base::DateTime lastOpenDateTime;
  // An old player's start is the first of a new local day.
  bool isNewDay = false;

 private:
  void HandleNewUser(GameData& data);
  void HandleOldUser(GameData& data, bool upgrade);
  void HandleOldUserUpgrade(GameData& data);
  void MoveOldUserData(GameData& data);
  void FillInstallTime(GameData& data);
  void HandleAllUser(GameData& data);
  void ReportNewDay(GameData& data);
  // A milestone event once per install: to the analytics service, the social network's event
  // log and, when its token is configured, the attribution service.
  static void ReportMilestone(const char* eventName);
};

}  // namespace MainGame
