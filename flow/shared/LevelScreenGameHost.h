#pragma once
// The level screen's host in the running game: the player record (GameData), the inventory
// (PropMgr), the bonus-word counter (ExtraWordMgr), the dictionary (WordDictionaryMgr), the level
// position (GameProgressMgr), the shared predicates (GameUtility) and analytics. What belongs to
// the game manager (going home, the rewarded ads, starting the next level after the tutorial)
// stays the stand-in's until the game manager overrides it; the tutorial's end already counts
// the level and moves the level position on.
#include "puzzle/screen/LevelScreenHost.h"

namespace MainGame {

class LevelScreenGameHost : public LevelScreenHost {
 public:
  int32_t PlayCount() const override;
  int32_t DailyPlayCount() const override;
  int32_t Coins() const override;
  void RefreshCoins(int32_t delta) override;
  int32_t PropCount(int32_t prop) const override;
  void AddProp(int32_t prop, int32_t count) override;
  int32_t LightningCount() const override;
  void RefreshLightningPropCount(int32_t delta) override;
  bool SplashUnlocked() const override;
  void SetSplashUnlocked() override;
  int32_t SplashToolTestGroup() const override;
  GuidesShown Guides() const override;
  void SetGuideShown(BoosterType type) override;
  bool ShowedNoviceGuide() const override;
  void SetShowedNoviceGuide(bool value) override;
  bool BonusTipPanelShowed() const override;
  void SetBonusTipPanelShowed() override;
  bool HasGetBonusBee() const override;
  void SetHasGetBonusBee() override;
  bool IsReportWord(int32_t level, const std::string& word) const override;
  void ReportWord(int32_t level, const std::string& word) override;

  bool IsDcReady() const override;
  bool HasClickDc() const override;
  bool TodayPlayedDc() const override;
  bool HasClickDcReward() const override;
  void SetDcRewardClick() override;
  bool DcGuideShowed() const override;
  void SetDcGuideShowed() override;

  int32_t CurrentLevelNum() override;
  bool IsUnLockLevel() const override;
  void FinishNoviceLevel() override;
  void OnPlayStarted() override;
  void TryShowStartOffers() override;

  int32_t ExtraNowCount() const override;
  int32_t ExtraTargetCount() const override;
  bool IsHasExtraWord() const override;
  bool IsTestDictionary() const override;
  void TryShowDictionaryInfo(int32_t scene, const std::string& word) override;
  std::optional<WordDefinitions> FindDefinitions(const std::string& word) const override;
  void RequestDefinitions(const std::string& word) override;
  engine::Routine SendWordReport(std::string word, std::function<void(bool)> done) override;

  // The side features that the game has: the bonus-word reward, the inventory without events,
  // the test groups, badges, missions, the currency bar, the level's tickets and collectibles.
  // The stamp event, the tournament's schedule, daily tasks and the bee guide dialog keep the
  // stand-in's answers (off).
  bool ExtraIsFull() const override;
  void ExtraGetReward() override;
  void AddPropSilently(int32_t prop, int32_t count) override;
  bool CheckShowWatchAdForBee() const override;
  bool IsTestElderlyAnimation() const override;
  bool IsTestStampPeriod() const override;
  int32_t BadgeCount() const override;
  bool IsNewMissionRewardEnable() const override;
  float MissionStageProgress() const override;
  std::optional<engine::Vector3> CoinBarPosition() const override;
  void RefreshCoinsNoEvent(int32_t delta) override;
  void SendCoinRefresh() override;
  void CreateLevelTickets() override;
  void CollectLineObj(const std::vector<WordLineObjData>& objs,
                      const LineObjPositions& positions) override;

  void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) override;
  void ReportEventByConfig(const std::string& name) override;
  std::vector<EventParameter> LevelLogParams() const override;
  void LogSingleLevelStart() override;
  std::vector<EventParameter> DcTodayParams() const override;
  void AddUserDayBoosterUse(BoosterType type) override;
};

}  // namespace MainGame
