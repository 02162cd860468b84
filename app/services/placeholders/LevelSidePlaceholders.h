#pragma once
// The level screen's and the bonus words' hosts completed for the program: the game's own
// answers (flow/game), the home screen's theme for the word list's colour, the feedback form,
// the notification that launched the game (NotificationMgr), the daily tasks, and placeholders
// for the subsystems not built yet. Each placeholder answers the way the level plays on without it
// (nothing counted, nothing shown, no tickets or badges) and reports itself in the placeholder
// list (base::ServicePlaceholders):
//
//   "StampFirstUnlockGuidePanel"   the stamp guides at the start of play
//   "TournamentMgr"      the tournament's badges on found words
#include "flow/game/LevelScreenGameHost.h"
#include "flow/game/WordFeatureGameHost.h"

namespace app {

class ProgramLevelScreenHost final : public MainGame::LevelScreenGameHost {
 public:
  // Lists the placeholders this host stands on.
  ProgramLevelScreenHost();

  bool WordListColorDark() const override;

  void CompleteDailyTask(int32_t type, int32_t errorTimes, int32_t continues) override;
  int32_t DailyTaskCanCollectNum() const override;
  void ShowStampGuides() override;
  int32_t LevelTicketCount() const override;
  int32_t LevelFoundTicketCount() const override;
  bool IsActiveStamp() const override;
  void RefreshTicket(int32_t count, int32_t level) override;
  bool IsTournamentShown() const override;
  bool IsBadgeLevel() const override;
  void AddSelfBadge(engine::Vector3 worldCenter) override;
  int32_t NotificationOpenType() const override;
  void ResetNotificationOpenType() override;
  void OpenFeedBackPanel() override;
  void OpenFreeCoinsDialog() override;
};

class ProgramWordFeatureHost final : public MainGame::WordFeatureGameHost {
 public:
  ProgramWordFeatureHost();
  void OnBonusWordCounted() override;
};

}  // namespace app
