#pragma once
// What the level screen and its dialogs need of the game around them that sits above the puzzle
// folder: the player record and the inventory, the game manager's level state and its actions,
// the bonus-word counter, the dictionary and the word report, and the rewarded ads. The game
// connects its own host at start-up (Install); until then this base class answers with
// stand-ins that keep their state in memory, so the screen can be opened and played on its own
// (the template viewer, tests):
//
//   player          play count 0, no coins, no boosters, every guide unseen; changes are kept
//   level kind      a main level, the newest one, not finished
//   level flow      the tutorial's end and the home button only log; nothing else opens
//   bonus words     0 of 10; no dictionary group; definitions never arrive; a report fails
//   ads             no rewarded ad is ready (the callback hears "not rewarded" at once)
//   side features   the stamp event, the tournament, word missions and daily tasks are off:
//                   no tickets, no badges, no mission progress, nothing to collect; the bee
//                   guide counts as seen; their dialogs are only recorded ("dialog <id>")
//
//   LevelScreenHost& host = LevelScreenHost::Current();
//   if (host.Coins() >= 70) ...;
//   LevelScreenHost::Install(std::make_shared<MyHost>());   // the game, or a test
//
// Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/panels/PanelArgs.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/model/WordLineObjData.h"
#include "puzzle/screen/BoosterRules.h"
#include "puzzle/screen/DictionaryPages.h"

namespace MainGame {

class LevelScreenHost : public UI::LevelPlayHost {
 public:
  using EventParameter = std::pair<std::string, std::variant<int32_t, std::string>>;

  static LevelScreenHost& Current();
  // Replaces the host of the screen and of the controller (null puts a fresh stand-in back in
  // both).
  static void Install(std::shared_ptr<LevelScreenHost> host);

  // --- The player record (GameData) and the inventory (PropMgr) ---

  virtual int32_t PlayCount() const { return m_PlayCount; }
  virtual int32_t DailyPlayCount() const { return m_PlayCount; }
  virtual int32_t Coins() const { return m_Coins; }
  // GameMgr.RefreshCoins: adds delta (negative to pay) and tells the top bar.
  virtual void RefreshCoins(int32_t delta) { m_Coins += delta; }
  // PropMgr.GetPropCount of an inventory item (config PropEnum numbering).
  virtual int32_t PropCount(int32_t prop) const;
  // PropMgr.AddProp with its events (count may be negative).
  virtual void AddProp(int32_t prop, int32_t count) { m_Props[prop] += count; }
  // PropMgr.ReactionProp: too few coins: the "insufficient_coin" event and the free-coins offer.
  virtual void ReactionProp(int32_t prop, int32_t price);
  // The free-coins dialog, queued (the lightning button opens it itself).
  virtual void OpenFreeCoinsDialog() { m_Calls.push_back("free coins"); }
  virtual int32_t LightningCount() const { return m_Lightning; }
  virtual void RefreshLightningPropCount(int32_t delta);
  virtual bool SplashUnlocked() const { return m_SplashUnlocked; }
  // GameData.SetSplashUnlocked: unlocked with one lightning.
  virtual void SetSplashUnlocked();
  virtual GuidesShown Guides() const { return m_Guides; }
  virtual void SetGuideShown(BoosterType type);
  virtual bool ShowedNoviceGuide() const { return m_NoviceShown; }
  virtual void SetShowedNoviceGuide(bool value) { m_NoviceShown = value; }
  virtual bool BonusTipPanelShowed() const { return m_BonusTipShown; }
  virtual void SetBonusTipPanelShowed() { m_BonusTipShown = true; }
  virtual bool HasGetBonusBee() const { return m_HasBonusBee; }
  virtual void SetHasGetBonusBee() { m_HasBonusBee = true; }
  virtual bool IsReportWord(int32_t level, const std::string& word) const;
  virtual void ReportWord(int32_t level, const std::string& word);

  // --- The game manager (GameMgr) and the level position (GameProgressMgr) ---

  virtual bool IsFunctionLevelMode() const { return false; }
  // The level kinds, the level number and the newest-level test are the controller host's:
  // IsInChallenge, IsInThemeLevel, IsOldLevelMode, CurrentLevelNum, IsUnLockLevel.
  virtual BoosterType CurGuidePropType() const { return m_GuideType; }
  virtual void SetCurGuidePropType(BoosterType type) { m_GuideType = type; }
  virtual bool InPropGuide() const { return m_InPropGuide; }
  virtual void SetInPropGuide(bool value) { m_InPropGuide = value; }
  // GameUtility.IsNoviceLevel: the tutorial was never completed and no level was won.
  bool IsNoviceLevel() const override { return !ShowedNoviceGuide() && PlayCount() == 0; }
  // The tutorial's end: GameData.AddPlayCount(1), GameProgressMgr.NextLevelData() and
  // GameMgr.StartGameLevel(). The stand-in counts the level and moves its level number on.
  virtual void FinishNoviceLevel();
  // GameMgr.BackToHome(0).
  virtual void BackToHome() { m_Calls.push_back("home"); }
  // GameMgr.ShowReward: a rewarded ad; the callback hears whether it was watched to the end.
  virtual void ShowReward(const std::string& scene, std::function<void(bool)> done);
  // The prompts of the start of play that live above the screen, before its theme tip: the
  // review prompt (GameUtility.TryShowReview), the first unlock of missions and daily tasks
  // outside daily challenges (CheckMissionFirstUnlock) and GameMgr.Check2DaysShowMissionDialog.
  virtual void OnPlayStarted() {}
  // The offers of the start of play after the challenge's date dialog: the vault's first offer
  // (GameUtility.TryShowVaultFirstPop), then the lightning unlock (TryUnlockSplashTool).
  virtual void TryShowStartOffers() {}
  // The stamp event's guides at the start of play (StampActivityMgr.TryShowTicketGuide in the
  // stamp-period group, else CheckShowWordLineGuide).
  virtual void ShowStampGuides() {}
  // GameMgr.levelStartTime: when play of the level began, in ms since 1970 (UTC); the level's
  // play time is measured from it.
  virtual void SetLevelStartTime(int64_t epochMs) { m_LevelStartTime = epochMs; }
  virtual int64_t LevelStartTime() const { return m_LevelStartTime; }
  // GameMgr.ShowBanner: the banner ad under the screen.
  virtual void ShowBanner() { m_Calls.push_back("banner"); }
  // NotificationMgr.GetOpenType / SetOpenType: which notification launched the app (2: the
  // feedback reminder), cleared once acted on. The desktop has no notification bridge, so the
  // stand-in answers 0 unless a test sets it.
  virtual int32_t NotificationOpenType() const { return m_OpenType; }
  virtual void ResetNotificationOpenType() { m_OpenType = 0; }
  // The feedback panel (FeedBackPanel), which has no screen of its own yet: only recorded.
  virtual void OpenFeedBackPanel() { m_Calls.push_back("feedback"); }

  // --- Level kinds: the daily challenge and special topics (GameMgr, GameData, DCConfigMgr) ---
  // The stand-in has no daily challenge and no special topics: every test answers "no", and
  // the actions only note themselves in calls().

  // GameUtility.IsTestHomePanel: levels end on the home screen (it holds in every group).
  virtual bool IsTestHomePanel() const { return true; }
  // GameUtility.IsDcReady: the daily challenge is unlocked and its month is known.
  virtual bool IsDcReady() const { return false; }
  // GameData.hasClickDc, todayPlayedDc, hasClickDcReward, dcGuideShowed.
  virtual bool HasClickDc() const { return m_DcFlags.clickedDc; }
  virtual bool TodayPlayedDc() const { return m_DcFlags.playedToday; }
  virtual bool HasClickDcReward() const { return m_DcFlags.clickedReward; }
  virtual void SetDcRewardClick() { m_DcFlags.clickedReward = true; }
  virtual bool DcGuideShowed() const { return m_DcFlags.guideShown; }
  virtual void SetDcGuideShowed() { m_DcFlags.guideShown = true; }
  // DCConfigMgr.IsToday of the challenge's date.
  virtual bool IsDcToday() const { return false; }
  // The "month" and "day" of today (GameReportEvents.GetDcLevelParam).
  virtual std::vector<EventParameter> DcTodayParams() const { return {}; }
  // GameMgr.TryToPlayDailyChallenge(DCConfigMgr.nowYearMonth, today's day).
  virtual void TryToPlayDailyChallenge() { m_Calls.push_back("play daily challenge"); }
  // GameMgr.StopDailyChallenge.
  virtual void StopDailyChallenge() { m_Calls.push_back("stop daily challenge"); }
  // GameMgr.StopThemeLevel(false): back to the special-topic list.
  virtual void StopThemeLevel() { m_Calls.push_back("stop theme level"); }
  // GameMgr.playingThemeId := -1 (the special-topic home button leaves the topics behind).
  virtual void ClearPlayingTheme() { m_Calls.push_back("clear playing theme"); }
  // GameMgr.showThemeTip, read and cleared at the start of play.
  virtual bool TakeShowThemeTip() { return false; }
  // The challenge's dialogs and the settings open through OpenDialog below.

  // --- Words (ExtraWordMgr, WordDictionaryMgr, the back end) ---

  virtual int32_t ExtraNowCount() const { return 0; }
  virtual int32_t ExtraTargetCount() const { return HasGetBonusBee() ? 20 : 10; }
  // GameUtility.IsHasExtraWord: the bonus-word dictionary is loaded.
  virtual bool IsHasExtraWord() const { return true; }
  // RewardCoins.GetBonusWordRewardCoins.
  virtual int32_t BonusWordRewardCoins() const { return 50; }
  virtual bool IsTestDictionary() const { return false; }
  // ThemeMgr.m_CurrentTheme.wordListColor: dark letter boxes with white letters.
  virtual bool WordListColorDark() const { return false; }
  // GameUtility.TryShowDictionaryInfo(scene, word).
  virtual void TryShowDictionaryInfo(int32_t scene, const std::string& word);
  // WordDictionaryMgr.wordsExplainDic by lower-case word; none when not cached.
  virtual std::optional<WordDefinitions> FindDefinitions(const std::string& word) const;
  // WordDictionaryMgr.FindWords: asks the back end; OnWordDicInfoDownSuccess follows on success.
  virtual void RequestDefinitions(const std::string& word) { m_Calls.push_back("define " + word); }
  // The report of a wrong word (POST "/misspelled-words/"), as a routine that its caller runs
  // and that ends with the reply: done(true) once the back end took it, done(false) when the
  // report failed or could not be sent. The stand-in sends nothing and fails.
  virtual engine::Routine SendWordReport(std::string word, std::function<void(bool)> done);

  // --- Bees, tickets, badges, missions and daily tasks (the side features of the screen) ---

  // ExtraWordMgr.IsFull / GetReward: a full bonus bar pays one target's worth of the count.
  virtual bool ExtraIsFull() const {
    return ExtraTargetCount() > 0 && ExtraNowCount() >= ExtraTargetCount();
  }
  virtual void ExtraGetReward() {}
  // PropMgr.AddProp without the refresh event (a bee earned from the bonus bar).
  virtual void AddPropSilently(int32_t prop, int32_t count) { AddProp(prop, count); }
  // GameUtility.CheckShowPropNewBeeUnlockDialogPanel: true once per install; the caller then
  // opens the bee guide dialog.
  virtual bool CheckShowBeeGuideDialog() { return false; }
  // GameUtility.CheckShowWatchAdForBee: at least 50 levels won, not a new-group topic level.
  virtual bool CheckShowWatchAdForBee() const { return false; }
  // The stamp event (StampActivityMgr) and its test groups.
  virtual int32_t LevelTicketCount() const { return 0; }
  virtual int32_t LevelFoundTicketCount() const { return 0; }
  virtual bool IsTestElderlyAnimation() const { return false; }
  virtual bool IsTestStampPeriod() const { return false; }
  virtual bool IsActiveStamp() const { return false; }
  // The weekly tournament runs, its unlock tip was seen and it is to be shown now
  // (IsInTournament, GameData.tournamentUnlockTip, TournamentMgr.IsShowTournament).
  virtual bool IsTournamentShown() const { return false; }
  // SaveProgressData.badgeCount.
  virtual int32_t BadgeCount() const { return 0; }
  // Word missions (GameUtility.IsNewMissionRewardEnable) and the current stage's progress, 0..1
  // (NewMissionRewardMgr.GetStageProgress(GameData.missionStage)).
  virtual bool IsNewMissionRewardEnable() const { return false; }
  virtual float MissionStageProgress() const { return 0; }
  // DailyTaskMgr.CanCollectNum: daily tasks done and not yet collected.
  virtual int32_t DailyTaskCanCollectNum() const { return 0; }
  // UIMgr.OpenDialogPanel of the screen's dialogs (the bee guide, the mission, daily-task and
  // daily-reward dialogs, the tip bubble) as a normal dialog, with that dialog's own argument.
  virtual void OpenDialog(int32_t uiid, TesselFramework::PanelArgs args);
  // The world position of the coin counter of the open currency bar (TopBarPanel); none while
  // the bar is closed (bee coins then wait on their line).
  virtual std::optional<engine::Vector3> CoinBarPosition() const { return std::nullopt; }
  // GameData.RefreshCoinsNoEvent, and the OnCoinRefresh event once a coin has arrived.
  virtual void RefreshCoinsNoEvent(int32_t delta) { m_Coins += delta; }
  virtual void SendCoinRefresh() {}
  // Stamp tickets: the level's tickets of the stamp-period group, drawn when the list is empty
  // (GameProgressMgr.CreateTicket); one ticket credited to the level (StampSaveData.RefreshTicket).
  virtual void CreateLevelTickets() {}
  virtual void RefreshTicket(int32_t /*count*/, int32_t /*level*/) {}
  // A found word raises a tournament badge at its centre (world): the tournament runs and no
  // daily challenge, special-topic or feature level is played (TournamentMgr.AddSelfBadge).
  virtual bool IsBadgeLevel() const { return false; }
  virtual void AddSelfBadge(engine::Vector3 /*worldCenter*/) {}
  // AdsMgr.IsAdReady(Reward): coin and ruby collectibles show only while an ad could pay them.
  virtual bool IsRewardAdReady() const;
  // WordLineObjCtrl.CollectLineObj: pays out the collectibles of a found word; `positions` maps
  // each letter index to its box.
  using LineObjPositions = std::map<int32_t, engine::Ref<engine::GameObject>>;
  virtual void CollectLineObj(const std::vector<WordLineObjData>& objs,
                              const LineObjPositions& positions);
  // GameMgr.UpdateFindExtra, after a bonus word's letters reach the bonus button: the open
  // screen's bonus bar follows the counter.
  void UpdateFindExtra() override;
  // GameMgr.ShowFlySearch: the open screen's free-search bubble, as offer 0 (GameMgr.flyIndex).
  void ShowFlySearch() override;
  virtual int32_t FlyIndex() const { return m_FlyIndex; }
  // PropMgr.GetRewardFlyItem and its one-second flight from `from` to `to` (world), drawn at
  // sortingOrder.
  virtual void ShowRewardFlyItem(int32_t item, engine::Vector3 from, engine::Vector3 to,
                                 int32_t sortingOrder);

  // --- Outside services ---

  // An analytics event with all its parameters.
  virtual void ReportEvent(const std::string& name, const std::vector<EventParameter>& params);
  // GameReportEvents.GetLevelLogParam: "level", "uniqueId", "wordTag", "freedegree",
  // "wordcount", "coins", "shuffle", "search", "tips" of the level in play; empty when no level
  // is loaded (the stand-in has no level information), and the event then goes out without.
  virtual std::vector<EventParameter> LevelLogParams() const { return {}; }
  // GameReportEvents.LogSingleLevelStart for a level of the per-level variant bank
  // (GameProgressMgr.isSingleLevel); other levels send nothing.
  virtual void LogSingleLevelStart() {}
  // ForAnalyseData.AddUserDaySearch / AddUserDayHint / AddUserDayShuffle / AddUserDayTips: one
  // more use of the booster today. The stand-in counts them.
  virtual void AddUserDayBoosterUse(BoosterType type) { ++m_DayUses[type]; }
  int32_t DayUses(BoosterType type) const {
    auto it = m_DayUses.find(type);
    return it == m_DayUses.end() ? 0 : it->second;
  }
  // EventReportMgr.ReportEventByConfig.
  virtual void ReportEventByConfig(const std::string& name) { ReportEvent(name, {}); }

  // What the stand-in was asked to do, for tests and the state dump.
  const std::vector<std::string>& calls() const { return m_Calls; }
  const std::vector<std::string>& events() const { return m_Events; }

 protected:
  std::vector<std::string> m_Calls;
  std::vector<std::string> m_Events;

 private:
  int32_t m_PlayCount = 0;
  int32_t m_Coins = 0;
  int32_t m_Lightning = 0;
  bool m_SplashUnlocked = false;
  bool m_NoviceShown = false;
  bool m_BonusTipShown = false;
  bool m_HasBonusBee = false;
  bool m_InPropGuide = false;
  BoosterType m_GuideType = BoosterType::Normal;
  int32_t m_FlyIndex = 0;
  int64_t m_LevelStartTime = 0;
  int32_t m_OpenType = 0;
  std::map<BoosterType, int32_t> m_DayUses;
  GuidesShown m_Guides;
  std::map<int32_t, int32_t> m_Props;
  std::set<std::pair<int32_t, std::string>> m_Reported;
  struct DcFlags {
    bool clickedDc = false;
    bool playedToday = false;
    bool clickedReward = false;
    bool guideShown = false;
  } m_DcFlags;

 public:
  // Stand-in set-up for tests and the template viewer.
  void SetStandInPlayer(int32_t playCount, int32_t coins) {
    m_PlayCount = playCount;
    m_Coins = coins;
  }
  void SetStandInNotificationOpenType(int32_t type) { m_OpenType = type; }
};

}  // namespace MainGame
