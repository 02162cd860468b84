/*
 * Reads the game manager's flags, the saved play count, the current level number and the start
 * argument from their singletons at the moment of the call and returns them as one flat JSON
 * object.
 */
#include "flow/game/GameStateDump.h"

#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/startup/ApplicationMgr.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

nlohmann::json GameStateJson() {
  const GameMgr& mgr = GameMgr::S();
  // The first flag set wins, so with isInChallenge and isInThemeLevel both set the mode is
  // "challenge".
  const char* mode = "main";
  if (mgr.isInChallenge) {
    mode = "challenge";
  } else if (mgr.isInThemeLevel) {
    mode = "topic";
  } else if (mgr.isOldLevelMode) {
    mode = "past";
  } else if (mgr.isFunctionLevelMode) {
    mode = "feature";
  }
  // May be null; startArg is then 0, as it is for a negative argument.
  const ApplicationMgr* app = ApplicationMgr::S();
  return {{"started", mgr.start},
          {"readyToClick", mgr.readyToClick},
          {"levelFinish", mgr.levelFinish},
          {"playCount", SaveDataMgr::S().GetGameData().playCount},
          {"level", GameProgressMgr::S().CurrentLevelNum()},
          {"mode", mode},
          {"finishLevel", mgr.currentFinishLevel},
          {"brillianceScore", mgr.brillianceScore},
          {"online", mgr.onLineState},
          {"serverTimeValid", mgr.IsServerTimeValid()},
          {"bgm", mgr.bgmClip()},
          {"startArg", app && app->androidArgs > 0 ? app->androidArgs : 0}};
}

}  // namespace MainGame
