#pragma once
// What the player data needs of parts of the game that sit above it (the game manager, the
// daily tasks, the tournament) or that are not built yet (the localisation manager, the
// notification bridge), and its analytics reports. The owning subsystem installs its function
// at start-up; until then the default stated beside each stands, which is what the game does
// before that subsystem is up.
//
//   PlayerDataHooks::Get().serverTime = [] { return GameMgr::S().serverTime(); };
//
// Tests install their own functions and restore the defaults with Reset(). Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "base/DateTime.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

struct PlayerDataHooks {
  // Analytics events to the main analytics service, sent every time. Default: EventReportMgr.
  std::function<void(const std::string& eventName)> report;
  std::function<void(const std::string& eventName, const std::string& argName, int32_t value)>
      reportInt;
  // The game manager's server time (the prop clock). Default: the local clock.
  std::function<base::DateTime()> serverTime;
  // Whether a server time has been received. Default: false.
  std::function<bool()> isServerTimeValid;
  // The current game language. Default: English.
  std::function<AllLanguage()> currentLanguage;
  // The text of a localisation key in the current language. Default: "no_" + key, as for a
  // key that the tables lack.
  std::function<std::string(const std::string& key)> localise;
  // Whether the new theme-topic test is on for the player. Default: false.
  std::function<bool()> isTestNewThemeTopic;
  // The daily tasks: DailyTaskData.CheckAchieve(type) and DailyTaskMgr.CompleteTask(type,
  // errorTimes, continues). Default: nothing (daily tasks not open).
  std::function<void(int32_t achieveType)> checkAchieve;
  std::function<void(int32_t taskType, int32_t errorTimes, int32_t continues)> completeTask;
  // The tournament's gems: TournamentMgr.AddGem(count). Default: nothing.
  std::function<void(int32_t count)> addTournamentGems;
  // The notification bridge's daily-challenge switch. Default: nothing.
  std::function<void(bool open)> setDcOpenState;

  static PlayerDataHooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace MainGame
