#pragma once
// The level screen's host in the running game, which is also the in-level controller's: the
// player record (GameData), the inventory (PropMgr), the bonus-word counter (ExtraWordMgr), the
// dictionary (WordDictionaryMgr), the level position and the level's play state
// (GameProgressMgr), the shared predicates (GameUtility), analytics, and the game manager's part
// (GameMgr): the level kinds and their buttons, the finish chain, going home, the banner, the
// rewarded ads and the start of the next level after the tutorial. The subsystems that are not
// built yet (the stamp event, the tournament's badges, daily tasks, notifications, the feedback
// panel, the free-coins offer) and the word list's colour of the home screen's theme are left to
// the class the composition root completes it with.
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

  // --- The game manager (GameMgr): the level state and its actions ---
  bool levelFinish() const override;
  void set_levelFinish(bool value) override;
  int32_t errorCount() const override;
  void set_errorCount(int32_t value) override;
  void CheckLevelFinish() override;
  void CheckTestClassifyPlayer() override;
  void DoLevelFinish() override;
  void ForceStartGame() override;
  bool IsInChallenge() const override;
  bool IsInThemeLevel() const override;
  bool IsOldLevelMode() const override;
  bool IsFunctionLevelMode() const override;
  void BackToHome() override;
  void SetLevelStartTime(int64_t epochMs) override;
  int64_t LevelStartTime() const override;
  void ShowBanner() override;
  void ShowReward(const std::string& scene, std::function<void(bool)> done) override;
  int32_t CurBlockEffectId() const override;

  // --- The level's play state (GameProgressMgr) ---
  Model::LevelProgress* Progress() override;
  void RefreshProgressFindWords(const std::string& word) override;
  void RefreshProgressExtraWord(const std::string& word) override;
  void RefreshProgressTipWords(const std::string& word) override;
  void RemoveProgressTipWords(const std::string& word) override;
  void RefreshProgressHintTiles(const std::string& word) override;
  void SetSearchShowed() override;
  void SaveLevelProgress() override;
  // True only when the board really changed.
  bool ShuffleBoardData(int32_t rows, int32_t cols) override;
  bool IsExtraWordLoaded() const override;
  bool IsExtraWord(const std::string& word) const override;
  void AddExtra(const std::string& word) override;

  // --- The daily challenge and special topics ---
  bool IsDcReady() const override;
  bool HasClickDc() const override;
  bool TodayPlayedDc() const override;
  bool HasClickDcReward() const override;
  void SetDcRewardClick() override;
  bool DcGuideShowed() const override;
  void SetDcGuideShowed() override;
  bool IsDcToday() const override;
  bool ChallengeDayFinished() const override;
  // Offline or without today's level it only reports why; else today's challenge starts.
  void TryToPlayDailyChallenge() override;
  void StopDailyChallenge() override;
  // Leaving a topic level unfinished: back to the topic list.
  void StopThemeLevel() override;
  void ClearPlayingTheme() override;
  bool TakeShowThemeTip() override;

  int32_t CurrentLevelNum() override;
  bool IsUnLockLevel() const override;
  // Counts the level, moves the level position on and starts the next level.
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

  // The controller's part that the level screen does not cover above.
  void OnFindGameWord() override;
  void UpdateFindExtra() override;
  void ShowFlySearch() override;
  int32_t FlyIndex() const override;
  int32_t ChallengeMonth() const override;
  int32_t ChallengeDay() const override;
  std::string LevelThemeCategory() const override;
  bool IsNoviceLevel() const override;
  bool IsTestCombo() const override;
  bool IsTestSearchFly() const override;
  bool IsTestNewThemeTopic() const override;
  bool IsHaveDictionary() const override;
  bool IsNewDictionaryFunction() const override;
  void RemoveDictionaryNewState() override;
  void OnMissionFindWord(bool horizontal, bool forward, const std::string& word) override;
  bool TakeMissionFindTargetWord() override;
  void CheckFunctionWordFind() override;
  // The on-screen language's texts.
  std::string Localise(const std::string& key) const override;
  std::string LanCode() const override;
  void PlaySound(const std::string& name, float volume) override;
  void Vibrate(int32_t kind) override;
  void ShowToast(const std::string& text) override;

  // The screen's own requests of the game.
  void ReactionProp(int32_t prop, int32_t price) override;
  BoosterType CurGuidePropType() const override;
  void SetCurGuidePropType(BoosterType type) override;
  bool InPropGuide() const override;
  void SetInPropGuide(bool value) override;
  bool IsTestHomePanel() const override;
  int32_t BonusWordRewardCoins() const override;
  bool CheckShowBeeGuideDialog() override;
  void OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) override;
  bool IsRewardAdReady() const override;
  void ShowRewardFlyItem(int32_t item, engine::Vector3 from, engine::Vector3 to,
                         int32_t sortingOrder) override;

  void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) override;
  void ReportEventByConfig(const std::string& name) override;
  std::vector<EventParameter> LevelLogParams() const override;
  void LogSingleLevelStart() override;
  std::vector<EventParameter> DcTodayParams() const override;
  void AddUserDayBoosterUse(BoosterType type) override;

 private:
  int32_t m_FlyIndex = 0;
};

}  // namespace MainGame
