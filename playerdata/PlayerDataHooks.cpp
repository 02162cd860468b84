/*
 * Keeps one set of replaceable functions for the whole program, filled with defaults on the first
 * Get and handed out by reference, so an assignment to a member takes effect for all later
 * callers.
 */
#include "playerdata/PlayerDataHooks.h"

#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

PlayerDataHooks Defaults() {
  PlayerDataHooks hooks;
  hooks.report = [](const std::string& eventName) {
    EventReportMgr::S().ReportEvent(eventName, EventPlatform::Firebase, false);
  };
  hooks.reportInt = [](const std::string& eventName, const std::string& argName, int32_t value) {
    EventReportMgr::S().ReportEvent(eventName, argName, value, EventPlatform::Firebase, false);
  };
  hooks.serverTime = [] { return base::DateTime::Now(); };
  hooks.isServerTimeValid = [] { return false; };
  hooks.currentLanguage = [] { return AllLanguage::English; };
  hooks.localise = [](const std::string& key) { return "no_" + key; };
  hooks.isTestNewThemeTopic = [] { return false; };
  hooks.checkAchieve = [](int32_t) {};
  hooks.completeTask = [](int32_t, int32_t, int32_t) {};
  hooks.addTournamentGems = [](int32_t) {};
  hooks.setDcOpenState = [](bool) {};
  return hooks;
}

}  // namespace

PlayerDataHooks& PlayerDataHooks::Get() {
  static PlayerDataHooks hooks = Defaults();
  return hooks;
}

void PlayerDataHooks::Reset() {
  // Assigns into the same object, so references from Get stay valid, but each installed function
  // is dropped.
  Get() = Defaults();
}

}  // namespace MainGame
