/*
 * Two hosts stand in for the level's services: one answers for the board, the other for the
 * controller and the level screen. The board host holds the level in play and the screen host
 * reaches it through BoardHost::Current(), so a level must be set on the board host before
 * progress can be read or changed. The player's coins, boosters and guide flags are plain members
 * of the screen host and last as long as it does. Many other answers are constants or empty
 * bodies.
 */
#pragma once
// The template viewer's answers for the level group's services: a level played on its own, as a
// player would see it without the game around it. The board keeps the level it is given and
// reads the committed pictures; the controller finishes the level once every word is found
// (the level-play preview then reads "Level complete") and counts the preview's bonus words;
// the player is a new one (the tutorial first, nothing owned; what the screen changes is
// kept), no side feature or ad is there, a dialog opens through the panel manager, texts are
// the on-screen language's.
//
//   app::WireLevelPreview();   // (app/preview/Preview.h) before a level screen opens on its own
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/board/BoardHost.h"
#include "puzzle/level/BlockEffectSystem.h"
#include "puzzle/screen/LevelScreenHost.h"

namespace app::preview {

using MainGame::BoosterType;
using MainGame::GuidesShown;
using MainGame::WordDefinitions;
using MainGame::WordLineObjData;

// Shares ownership of the level in play, so the raw pointer given by LevelProgress() is kept alive
// until SetLevelProgress puts another level in its place or the host is destroyed. Callers should
// ask again after a change of level, not hold on to the pointer.
class PreviewBoardHost final : public UI::Board::BoardHost {
 public:
  Model::LevelProgress* LevelProgress() override { return m_Progress.get(); }
  void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) override {
    m_Progress = std::move(progress);
  }
  void SetBoardCellValue(int32_t row, int32_t col, char16_t letter) override;
  int32_t CurrentLevelNum() override { return m_Progress ? m_Progress->level : 0; }
  bool ReadyToClick() const override { return m_ReadyToClick; }
  // Only stored: the host never changes the click state itself, so whoever turns clicks off must
  // turn them on again.
  void SetReadyToClick(bool value) override { m_ReadyToClick = value; }
  int32_t CurBlockSkinId() const override { return 0; }
  bool IsShowSkin() const override { return false; }
  // The skin answers ignore the id: a centred pivot, white text and default offsets serve every
  // skin, in line with IsShowSkin being false.
  engine::Vector2 BlockSkinPivot(int32_t /*id*/) const override { return {0.5f, 0.5f}; }
  engine::Vector2 BlockSkinRectOffset(int32_t /*id*/) const override { return {}; }
  engine::Color BlockSkinTextColor(int32_t /*id*/) const override { return engine::Color::white(); }
  engine::Vector2 BlockSkinWordOffset(int32_t /*id*/) const override { return {}; }
  int32_t ThemeColor() const override { return 1; }
  std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& name) override;
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) override;
  bool IsTestTopicBlockSkin() const override { return false; }
  bool IsStartPageNewAnim() const override { return true; }
  bool TestHomeAndGamePanelAnim() const override { return true; }
  bool IsExtraWord(const std::string& word) const override;
  void ReportEvent(const std::string& /*eventName*/,
                   const std::vector<EventParameter>& /*parameters*/) override {}
  void ReportException(const std::exception& /*e*/) override {}
  // The board's own sounds are the game's: a preview plays none.
  void PlaySound(const std::string& /*name*/) override {}
  void OpenTopBarPanel() override {}
  engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                   float lifeTime, engine::Transform* root,
                                   int sortingOrder) override;

 private:
  // Empty until the first SetLevelProgress, so LevelProgress() can return null and its callers
  // must test for it.
  std::shared_ptr<Model::LevelProgress> m_Progress;
  bool m_ReadyToClick = true;
};

// The level screen's answers, which are the controller's too.
class PreviewLevelScreenHost final : public MainGame::LevelScreenHost {
 public:
  // --- the controller ---
  bool levelFinish() const override { return m_LevelFinish; }
  // CheckLevelFinish only ever sets the flag to true; a screen that starts another level on the
  // same host has to clear it here.
  void set_levelFinish(bool value) override { m_LevelFinish = value; }
  int32_t errorCount() const override { return m_ErrorCount; }
  void set_errorCount(int32_t value) override { m_ErrorCount = value; }
  void CheckLevelFinish() override;
  void CheckTestClassifyPlayer() override {}
  void DoLevelFinish() override;
  void ForceStartGame() override {}
  void OnFindGameWord() override {}
  void UpdateFindExtra() override;
  void ShowFlySearch() override;
  bool IsInChallenge() const override { return false; }
  bool IsInThemeLevel() const override { return false; }
  bool IsOldLevelMode() const override { return false; }
  bool IsFunctionLevelMode() const override { return false; }
  int32_t ChallengeMonth() const override { return 1; }
  int32_t ChallengeDay() const override { return 1; }
  bool ChallengeDayFinished() const override { return false; }
  std::string LevelThemeCategory() const override { return {}; }
  // Looked up at each call, not cached, so a level newly set on the board host is seen at once.
  // The result is null before a level is set, which is why the RefreshProgress methods test it
  // first.
  Model::LevelProgress* Progress() override {
    return UI::Board::BoardHost::Current().LevelProgress();
  }
  int32_t CurrentLevelNum() override;
  bool IsUnLockLevel() const override { return true; }
  void RefreshProgressFindWords(const std::string& word) override;
  void RefreshProgressExtraWord(const std::string& word) override;
  void RefreshProgressTipWords(const std::string& word) override;
  void RemoveProgressTipWords(const std::string& word) override;
  void RefreshProgressHintTiles(const std::string& word) override;
  void SetSearchShowed() override {}
  // Nothing is written out: found words and hints live just in the board host's LevelProgress
  // object.
  void SaveLevelProgress() override {}
  bool ShuffleBoardData(int32_t rows, int32_t cols) override;
  bool IsExtraWordLoaded() const override { return true; }
  // With PreviewBoardHost as the current host, the question ends at the running level-play
  // preview, so without one no word counts as a bonus word.
  bool IsExtraWord(const std::string& word) const override {
    return UI::Board::BoardHost::Current().IsExtraWord(word);
  }
  // Bonus words are recorded in the progress by RefreshProgressExtraWord; this counter step is
  // empty, so ExtraNowCount stays 0.
  void AddExtra(const std::string& /*word*/) override {}
  // The level screen opens on the tutorial for a new player; the level-play preview plays a
  // plain level.
  bool IsNoviceLevel() const override;
  bool IsTestCombo() const override { return false; }
  bool IsTestSearchFly() const override { return false; }
  bool IsTestNewThemeTopic() const override { return false; }
  bool IsHaveDictionary() const override { return true; }
  bool IsNewDictionaryFunction() const override { return false; }
  void RemoveDictionaryNewState() override {}
  int32_t SplashToolTestGroup() const override { return 0; }
  void OnMissionFindWord(bool /*horizontal*/, bool /*forward*/,
                         const std::string& /*word*/) override {}
  bool TakeMissionFindTargetWord() override { return false; }
  void CheckFunctionWordFind() override {}
  void CompleteDailyTask(int32_t /*type*/, int32_t /*errorTimes*/, int32_t /*continues*/) override {
  }
  std::string Localise(const std::string& key) const override;
  std::string LanCode() const override;
  void PlaySound(const std::string& name, float volume) override;
  void Vibrate(int32_t /*kind*/) override {}
  void ShowToast(const std::string& /*text*/) override {}
  int32_t CurBlockEffectId() const override { return UI::BlockEffectSystem::kDefaultEffect; }

  // --- the level screen ---
  int32_t PlayCount() const override { return m_PlayCount; }
  // One counter serves both the total and the day, so every play is one of today's;
  // FinishNoviceLevel is the one place that raises it.
  int32_t DailyPlayCount() const override { return m_PlayCount; }
  int32_t Coins() const override { return m_Coins; }
  // The total is not clamped. Starting from 0, a delta of 50 and then -20 leaves 30;
  // RefreshCoinsNoEvent adds to the same total.
  void RefreshCoins(int32_t delta) override { m_Coins += delta; }
  int32_t PropCount(int32_t prop) const override {
    // A booster never added has no entry and counts as 0. The lookup uses find because operator[]
    // would insert an entry and cannot be called on a const map.
    auto it = m_Props.find(prop);
    // The clamp applies to the answer, not to the stored sum: after AddProp with -1 on a missing
    // entry the map holds -1 and this gives 0, and a further AddProp of 3 gives 2.
    return it == m_Props.end() ? 0 : std::max(0, it->second);
  }
  void AddProp(int32_t prop, int32_t count) override { m_Props[prop] += count; }
  void ReactionProp(int32_t /*prop*/, int32_t /*price*/) override {}
  void OpenFreeCoinsDialog() override {}
  int32_t LightningCount() const override { return m_Lightning; }
  void RefreshLightningPropCount(int32_t delta) override {
    // Clamped as it is stored, unlike the boosters: from 1, a delta of -3 leaves 0, and a
    // following 1 gives 1.
    m_Lightning = std::max(0, m_Lightning + delta);
  }
  bool SplashUnlocked() const override { return m_SplashUnlocked; }
  void SetSplashUnlocked() override {
    m_SplashUnlocked = true;
    // Unlocking sets the count to one and does not add to it; a repeated call puts it back to 1.
    m_Lightning = 1;
  }
  // Returned by value, so a change to the result does not reach the host; SetGuideShown is the way
  // to record a guide.
  GuidesShown Guides() const override { return m_Guides; }
  void SetGuideShown(BoosterType type) override;
  bool ShowedNoviceGuide() const override { return m_NoviceShown; }
  void SetShowedNoviceGuide(bool value) override { m_NoviceShown = value; }
  bool BonusTipPanelShowed() const override { return m_BonusTipShown; }
  void SetBonusTipPanelShowed() override { m_BonusTipShown = true; }
  bool HasGetBonusBee() const override { return m_HasBonusBee; }
  void SetHasGetBonusBee() override { m_HasBonusBee = true; }
  bool IsReportWord(int32_t /*level*/, const std::string& /*word*/) const override { return false; }
  void ReportWord(int32_t /*level*/, const std::string& /*word*/) override {}
  // The guided booster and the in-guide flag are set apart: changing one leaves the other as it
  // was, so a caller ending a guide has to reset each one it relies on.
  BoosterType CurGuidePropType() const override { return m_GuideType; }
  void SetCurGuidePropType(BoosterType type) override { m_GuideType = type; }
  bool InPropGuide() const override { return m_InPropGuide; }
  void SetInPropGuide(bool value) override { m_InPropGuide = value; }
  // The tutorial's end counts the level; no next level follows in a preview.
  void FinishNoviceLevel() override { ++m_PlayCount; }
  void BackToHome() override {}
  void ShowReward(const std::string& /*scene*/, std::function<void(bool)> done) override {
    // The callback runs before ShowReward returns, with false for no reward earned. An empty
    // function is skipped, since calling it would throw std::bad_function_call.
    if (done) done(false);
  }
  void OnPlayStarted() override {}
  void TryShowStartOffers() override {}
  void ShowStampGuides() override {}
  void SetLevelStartTime(int64_t epochMs) override { m_LevelStartTime = epochMs; }
  int64_t LevelStartTime() const override { return m_LevelStartTime; }
  void ShowBanner() override {}
  int32_t NotificationOpenType() const override { return 0; }
  void ResetNotificationOpenType() override {}
  void OpenFeedBackPanel() override {}
  bool IsTestHomePanel() const override { return true; }
  bool IsDcReady() const override { return false; }
  bool HasClickDc() const override { return false; }
  bool TodayPlayedDc() const override { return false; }
  bool HasClickDcReward() const override { return false; }
  void SetDcRewardClick() override {}
  bool DcGuideShowed() const override { return false; }
  void SetDcGuideShowed() override {}
  bool IsDcToday() const override { return false; }
  std::vector<EventParameter> DcTodayParams() const override { return {}; }
  void TryToPlayDailyChallenge() override {}
  void StopDailyChallenge() override {}
  void StopThemeLevel() override {}
  void ClearPlayingTheme() override {}
  bool TakeShowThemeTip() override { return false; }
  int32_t ExtraNowCount() const override { return 0; }
  // The target is 10 until SetHasGetBonusBee has been called and 20 after it; with ExtraNowCount
  // at 0 neither is reached, which agrees with ExtraIsFull being false.
  int32_t ExtraTargetCount() const override { return m_HasBonusBee ? 20 : 10; }
  bool IsHasExtraWord() const override { return true; }
  int32_t BonusWordRewardCoins() const override { return 50; }
  bool IsTestDictionary() const override { return false; }
  bool WordListColorDark() const override { return false; }
  void TryShowDictionaryInfo(int32_t /*scene*/, const std::string& /*word*/) override {}
  // An empty optional means no definition was found. RequestDefinitions does nothing, so asking
  // again later gives the same answer.
  std::optional<WordDefinitions> FindDefinitions(const std::string& /*word*/) const override {
    return {};
  }
  void RequestDefinitions(const std::string& /*word*/) override {}
  engine::Routine SendWordReport(std::string word, std::function<void(bool)> done) override;
  bool ExtraIsFull() const override { return false; }
  void ExtraGetReward() override {}
  void AddPropSilently(int32_t prop, int32_t count) override { AddProp(prop, count); }
  bool CheckShowBeeGuideDialog() override { return false; }
  bool CheckShowWatchAdForBee() const override { return false; }
  int32_t LevelTicketCount() const override { return 0; }
  int32_t LevelFoundTicketCount() const override { return 0; }
  bool IsTestElderlyAnimation() const override { return false; }
  bool IsTestStampPeriod() const override { return false; }
  bool IsActiveStamp() const override { return false; }
  bool IsTournamentShown() const override { return false; }
  int32_t BadgeCount() const override { return 0; }
  bool IsNewMissionRewardEnable() const override { return false; }
  float MissionStageProgress() const override { return 0; }
  int32_t DailyTaskCanCollectNum() const override { return 0; }
  void OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) override;
  std::optional<engine::Vector3> CoinBarPosition() const override { return {}; }
  void RefreshCoinsNoEvent(int32_t delta) override { m_Coins += delta; }
  void SendCoinRefresh() override {}
  void CreateLevelTickets() override {}
  void RefreshTicket(int32_t /*count*/, int32_t /*level*/) override {}
  bool IsBadgeLevel() const override { return false; }
  void AddSelfBadge(engine::Vector3 /*worldCenter*/) override {}
  bool IsRewardAdReady() const override { return false; }
  void CollectLineObj(const std::vector<WordLineObjData>& /*objs*/,
                      const LineObjPositions& /*positions*/) override {}
  int32_t FlyIndex() const override { return 0; }
  void ShowRewardFlyItem(int32_t /*item*/, engine::Vector3 /*from*/, engine::Vector3 /*to*/,
                         int32_t /*sortingOrder*/) override {}
  void ReportEvent(const std::string& /*name*/,
                   const std::vector<EventParameter>& /*params*/) override {}
  std::vector<EventParameter> LevelLogParams() const override { return {}; }
  void LogSingleLevelStart() override {}
  void AddUserDayBoosterUse(BoosterType /*type*/) override {}
  void ReportEventByConfig(const std::string& /*name*/) override {}

 private:
  bool m_LevelFinish = false;
  int32_t m_ErrorCount = 0;
  // The player, as a new one: nothing owned, no guide seen; what the screen changes is kept.
  int32_t m_PlayCount = 0;
  int32_t m_Coins = 0;
  int32_t m_Lightning = 0;
  bool m_SplashUnlocked = false;
  bool m_NoviceShown = false;
  bool m_BonusTipShown = false;
  // Goes from false to true once and has no way back in this host; it also picks the target in
  // ExtraTargetCount.
  bool m_HasBonusBee = false;
  bool m_InPropGuide = false;
  BoosterType m_GuideType = BoosterType::Normal;
  int64_t m_LevelStartTime = 0;
  // Starts with the defaults of GuidesShown; SetGuideShown turns on the search, shuffle and tips
  // fields, and nothing here turns one off.
  GuidesShown m_Guides;
  std::map<int32_t, int32_t> m_Props;
};

}  // namespace app::preview
