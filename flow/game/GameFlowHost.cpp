/*
 * Answers questions about the running game from the managers that hold the state, reading it
 * afresh on each call. Language and texts come from the player data host, mode flags and time from
 * the game manager, and level number and theme from the progress and save data.
 */
#include "flow/game/GameFlowHost.h"

#include "base/CaseMap.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

AllLanguage GameFlowHost::CurrentLanguage() const {
  return PlayerDataHost::Current().CurrentLanguage();
}

std::string GameFlowHost::Localise(const std::string& key) const {
  return PlayerDataHost::Current().Localise(key);
}

std::string GameFlowHost::CountryCode() const {
  // Upper-cased so that "us" and "US" compare equal for callers; GameAdsHost::CountryCode returns
  // the code as the location manager gives it.
  return base::ToUpperInvariant(TesselFramework::LocationMgr::S().GetCountryCode());
}

base::DateTime GameFlowHost::ServerTime() const {
  return GameMgr::S().serverTime();
}

// The third argument has no effect here: the event is sent the same way whatever it is.
void GameFlowHost::ReportEventByConfig(const std::string& eventName, bool single, bool /*isLog*/) {
  EventReportMgr::S().ReportEvent(eventName, EventPlatform::Firebase, single);
}

void GameFlowHost::ReportEvent(const std::string& eventName,
                               const std::vector<EventParameter>& parameters) {
  EventReportMgr::S().ReportEvent(eventName, parameters, EventPlatform::Firebase, false);
}

void GameFlowHost::SetMusicEnable(bool enable) {
  if (TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S())
    audio->set_isMusicEnable(enable);
}

int32_t GameFlowHost::CurrentLevelNum() const {
  const int32_t level = GameProgressMgr::S().CurrentLevelNum();
  // With no level in play the saved number stands in: a current number of 0 and a saved 42 give
  // 42. GameBoardHost::CurrentLevelNum has no such fallback.
  return level > 0 ? level : SaveDataMgr::S().GetLevelData().levelNum;
}

bool GameFlowHost::IsInChallenge() const {
  return GameMgr::S().isInChallenge;
}

bool GameFlowHost::IsInThemeLevel() const {
  return GameMgr::S().isInThemeLevel;
}

bool GameFlowHost::IsOldLevelMode() const {
  return GameMgr::S().isOldLevelMode;
}

bool GameFlowHost::IsFunctionLevelMode() const {
  return GameMgr::S().isFunctionLevelMode;
}

int32_t GameFlowHost::FunctionLevelMode() const {
  return static_cast<int32_t>(GameMgr::S().functionLevelMode);
}

Define::PropType GameFlowHost::CurGuidePropType() const {
  return GameMgr::S().curGuidePropType;
}

bool GameFlowHost::IsOnline() const {
  // Reads the state as last stored, whereas CheckOnline below calls the game manager's check.
  return GameMgr::S().onLineState;
}

bool GameFlowHost::CheckOnline() const {
  return GameMgr::S().CheckOnline();
}

void GameFlowHost::SetPauseByShare() {
  // Only raises the flag; nothing in this class lowers it again.
  GameMgr::S().pauseByShare = true;
}

int32_t GameFlowHost::CurrentThemeColor() const {
  const auto& theme = SaveDataMgr::S().GetLevelData().currentTheme;
  // Colour 1 is the fallback both for a missing theme and for a colour of 0 or less, so callers
  // get a positive number in every case.
  return theme && theme->color > 0 ? theme->color : 1;
}

bool GameFlowHost::IsHasExtraWord() const {
  // Tests that the word list exists, not that it holds words; an empty list also counts.
  return ExtraWordMgr::allWords() != nullptr;
}

}  // namespace MainGame
