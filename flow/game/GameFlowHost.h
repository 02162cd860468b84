#pragma once
// The game flow's host in the running game: the language and texts come from the player data's
// host (one answer for the whole game), the country from the location manager, the level modes,
// the tutorial's booster, the network state, the server time and the level number from the game
// manager and the level progress manager, so the shared helpers and the level managers see the
// mode the game manager started (a daily challenge shows the challenge's board, not the main
// level's). The analytics go to the event report manager, the music switch to the audio manager.
//
//   base::Service<FlowHost>::Wire(std::make_shared<GameFlowHost>());   // the composition root
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/shared/FlowHost.h"

namespace MainGame {

class GameFlowHost : public FlowHost {
 public:
  AllLanguage CurrentLanguage() const override;
  std::string Localise(const std::string& key) const override;
  // LocationMgr's (the geolocation answer, else the device's), upper-cased.
  std::string CountryCode() const override;
  base::DateTime ServerTime() const override;
  // To the main analytics service (the event table is not on this desktop: every row lists it).
  void ReportEventByConfig(const std::string& eventName, bool single, bool isLog) override;
  void ReportEvent(const std::string& eventName,
                   const std::vector<EventParameter>& parameters) override;
  void SetMusicEnable(bool enable) override;
  // The level progress manager's level number (a past level while one is replayed); the level
  // record's until the manager has one.
  int32_t CurrentLevelNum() const override;
  bool IsInChallenge() const override;
  bool IsInThemeLevel() const override;
  bool IsOldLevelMode() const override;
  bool IsFunctionLevelMode() const override;
  int32_t FunctionLevelMode() const override;
  Define::PropType CurGuidePropType() const override;
  bool IsOnline() const override;
  bool CheckOnline() const override;
  void SetPauseByShare() override;
  // The saved current theme's colour set, 1 when it has none.
  int32_t CurrentThemeColor() const override;
  bool IsHasExtraWord() const override;
};

}  // namespace MainGame
