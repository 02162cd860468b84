#pragma once
// What the level screen and its dialogs need of the game around them that sits above the puzzle
// folder: the player record and the inventory, the game manager's level state and its actions,
// the bonus-word counter, the dictionary and the word report, and the rewarded ads. It extends
// the in-level controller's host: the program wires one implementation into both slots
// (WireLevelScreenHost), so that the screen and the controller see the same level and player.
// An interface: the program wires the game's implementation in its composition root, the
// template viewer its preview answers, a test its stand-in.
//
//   LevelScreenHost& host = LevelScreenHost::Current();
//   if (host.Coins() >= 70) ...;
//   WireLevelScreenHost(std::make_shared<MyHost>());   // the composition root, or a test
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

#include "base/Service.h"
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

  // The wired host; throws base::ServiceNotWired when there is none.
  static LevelScreenHost& Current() { return base::Service<LevelScreenHost>::Get(); }

  // --- The player record (GameData) and the inventory (PropMgr) ---

  virtual int32_t PlayCount() const = 0;
  virtual int32_t DailyPlayCount() const = 0;
  virtual int32_t Coins() const = 0;
  // GameMgr.RefreshCoins: adds delta (negative to pay) and tells the top bar.
  virtual void RefreshCoins(int32_t delta) = 0;
  // PropMgr.GetPropCount of an inventory item (config PropEnum numbering).
  virtual int32_t PropCount(int32_t prop) const = 0;
  // PropMgr.AddProp with its events (count may be negative).
  virtual void AddProp(int32_t prop, int32_t count) = 0;
  // PropMgr.ReactionProp: too few coins: the "insufficient_coin" event and the free-coins offer.
  virtual void ReactionProp(int32_t prop, int32_t price) = 0;
  // The free-coins dialog, queued (the lightning button opens it itself).
  virtual void OpenFreeCoinsDialog() = 0;
  virtual int32_t LightningCount() const = 0;
  virtual void RefreshLightningPropCount(int32_t delta) = 0;
  virtual bool SplashUnlocked() const = 0;
  // GameData.SetSplashUnlocked: unlocked with one lightning.
  virtual void SetSplashUnlocked() = 0;
  virtual GuidesShown Guides() const = 0;
  virtual void SetGuideShown(BoosterType type) = 0;
  virtual bool ShowedNoviceGuide() const = 0;
  virtual void SetShowedNoviceGuide(bool value) = 0;
  virtual bool BonusTipPanelShowed() const = 0;
  virtual void SetBonusTipPanelShowed() = 0;
  virtual bool HasGetBonusBee() const = 0;
  virtual void SetHasGetBonusBee() = 0;
  virtual bool IsReportWord(int32_t level, const std::string& word) const = 0;
  virtual void ReportWord(int32_t level, const std::string& word) = 0;

  // --- The game manager (GameMgr) and the level position (GameProgressMgr) ---

  // The level kinds, the level number and the newest-level test are the controller host's:
  // IsInChallenge, IsInThemeLevel, IsOldLevelMode, IsFunctionLevelMode, CurrentLevelNum,
  // IsUnLockLevel.
  virtual BoosterType CurGuidePropType() const = 0;
  virtual void SetCurGuidePropType(BoosterType type) = 0;
  virtual bool InPropGuide() const = 0;
  virtual void SetInPropGuide(bool value) = 0;
  // The tutorial's end: GameData.AddPlayCount(1), GameProgressMgr.NextLevelData() and
  // GameMgr.StartGameLevel().
  virtual void FinishNoviceLevel() = 0;
  // GameMgr.BackToHome(0).
  virtual void BackToHome() = 0;
  // GameMgr.ShowReward: a rewarded ad; the callback hears whether it was watched to the end.
  virtual void ShowReward(const std::string& scene, std::function<void(bool)> done) = 0;
  // The prompts of the start of play that live above the screen, before its theme tip: the
  // review prompt (GameUtility.TryShowReview), the first unlock of missions and daily tasks
  // outside daily challenges (CheckMissionFirstUnlock) and GameMgr.Check2DaysShowMissionDialog.
  virtual void OnPlayStarted() = 0;
  // The offers of the start of play after the challenge's date dialog: the vault's first offer
  // (GameUtility.TryShowVaultFirstPop), then the lightning unlock (TryUnlockSplashTool).
  virtual void TryShowStartOffers() = 0;
  // The stamp event's guides at the start of play (StampActivityMgr.TryShowTicketGuide in the
  // stamp-period group, else CheckShowWordLineGuide).
  virtual void ShowStampGuides() = 0;
  // GameMgr.levelStartTime: when play of the level began, in ms since 1970 (UTC); the level's
  // play time is measured from it.
  virtual void SetLevelStartTime(int64_t epochMs) = 0;
  virtual int64_t LevelStartTime() const = 0;
  // GameMgr.ShowBanner: the banner ad under the screen.
  virtual void ShowBanner() = 0;
  // NotificationMgr.GetOpenType / SetOpenType: which notification launched the app (2: the
  // feedback reminder), cleared once acted on.
  virtual int32_t NotificationOpenType() const = 0;
  virtual void ResetNotificationOpenType() = 0;
  // Opens the feedback form (FeedBackPanel) over the level.
  virtual void OpenFeedBackPanel() = 0;

  // --- Level kinds: the daily challenge and special topics (GameMgr, GameData, DCConfigMgr) ---

  // GameUtility.IsTestHomePanel: levels end on the home screen (it holds in every group).
  virtual bool IsTestHomePanel() const = 0;
  // GameUtility.IsDcReady: the daily challenge is unlocked and its month is known.
  virtual bool IsDcReady() const = 0;
  // GameData.hasClickDc, todayPlayedDc, hasClickDcReward, dcGuideShowed.
  virtual bool HasClickDc() const = 0;
  virtual bool TodayPlayedDc() const = 0;
  virtual bool HasClickDcReward() const = 0;
  virtual void SetDcRewardClick() = 0;
  virtual bool DcGuideShowed() const = 0;
  virtual void SetDcGuideShowed() = 0;
  // DCConfigMgr.IsToday of the challenge's date.
  virtual bool IsDcToday() const = 0;
  // The "month" and "day" of today (GameReportEvents.GetDcLevelParam).
  virtual std::vector<EventParameter> DcTodayParams() const = 0;
  // GameMgr.TryToPlayDailyChallenge(DCConfigMgr.nowYearMonth, today's day).
  virtual void TryToPlayDailyChallenge() = 0;
  // GameMgr.StopDailyChallenge.
  virtual void StopDailyChallenge() = 0;
  // GameMgr.StopThemeLevel(false): back to the special-topic list.
  virtual void StopThemeLevel() = 0;
  // GameMgr.playingThemeId := -1 (the special-topic home button leaves the topics behind).
  virtual void ClearPlayingTheme() = 0;
  // GameMgr.showThemeTip, read and cleared at the start of play.
  virtual bool TakeShowThemeTip() = 0;
  // The challenge's dialogs and the settings open through OpenDialog below.

  // --- Words (ExtraWordMgr, WordDictionaryMgr, the back end) ---

  virtual int32_t ExtraNowCount() const = 0;
  virtual int32_t ExtraTargetCount() const = 0;
  // GameUtility.IsHasExtraWord: the bonus-word dictionary is loaded.
  virtual bool IsHasExtraWord() const = 0;
  // RewardCoins.GetBonusWordRewardCoins.
  virtual int32_t BonusWordRewardCoins() const = 0;
  virtual bool IsTestDictionary() const = 0;
  // ThemeMgr.m_CurrentTheme.wordListColor: dark letter boxes with white letters.
  virtual bool WordListColorDark() const = 0;
  // GameUtility.TryShowDictionaryInfo(scene, word).
  virtual void TryShowDictionaryInfo(int32_t scene, const std::string& word) = 0;
  // WordDictionaryMgr.wordsExplainDic by lower-case word; none when not cached.
  virtual std::optional<WordDefinitions> FindDefinitions(const std::string& word) const = 0;
  // WordDictionaryMgr.FindWords: asks the back end; OnWordDicInfoDownSuccess follows on success.
  virtual void RequestDefinitions(const std::string& word) = 0;
  // The report of a wrong word (POST "/misspelled-words/"), as a routine that its caller runs
  // and that ends with the reply: done(true) once the back end took it, done(false) when the
  // report failed or could not be sent.
  virtual engine::Routine SendWordReport(std::string word, std::function<void(bool)> done) = 0;

  // --- Bees, tickets, badges, missions and daily tasks (the side features of the screen) ---

  // ExtraWordMgr.IsFull / GetReward: a full bonus bar pays one target's worth of the count.
  virtual bool ExtraIsFull() const = 0;
  virtual void ExtraGetReward() = 0;
  // PropMgr.AddProp without the refresh event (a bee earned from the bonus bar).
  virtual void AddPropSilently(int32_t prop, int32_t count) = 0;
  // GameUtility.CheckShowPropNewBeeUnlockDialogPanel: true once per install; the caller then
  // opens the bee guide dialog.
  virtual bool CheckShowBeeGuideDialog() = 0;
  // GameUtility.CheckShowWatchAdForBee: at least 50 levels won, not a new-group topic level.
  virtual bool CheckShowWatchAdForBee() const = 0;
  // The stamp event (StampActivityMgr) and its test groups.
  virtual int32_t LevelTicketCount() const = 0;
  virtual int32_t LevelFoundTicketCount() const = 0;
  virtual bool IsTestElderlyAnimation() const = 0;
  virtual bool IsTestStampPeriod() const = 0;
  virtual bool IsActiveStamp() const = 0;
  // The weekly tournament runs, its unlock tip was seen and it is to be shown now
  // (IsInTournament, GameData.tournamentUnlockTip, TournamentMgr.IsShowTournament).
  virtual bool IsTournamentShown() const = 0;
  // SaveProgressData.badgeCount.
  virtual int32_t BadgeCount() const = 0;
  // Word missions (GameUtility.IsNewMissionRewardEnable) and the current stage's progress, 0..1
  // (NewMissionRewardMgr.GetStageProgress(GameData.missionStage)).
  virtual bool IsNewMissionRewardEnable() const = 0;
  virtual float MissionStageProgress() const = 0;
  // DailyTaskMgr.CanCollectNum: daily tasks done and not yet collected.
  virtual int32_t DailyTaskCanCollectNum() const = 0;
  // UIMgr.OpenDialogPanel of the screen's dialogs (the bee guide, the mission, daily-task and
  // daily-reward dialogs, the tip bubble) as a normal dialog, with that dialog's own argument.
  virtual void OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) = 0;
  // The world position of the coin counter of the open currency bar (TopBarPanel); none while
  // the bar is closed (bee coins then wait on their line).
  virtual std::optional<engine::Vector3> CoinBarPosition() const = 0;
  // GameData.RefreshCoinsNoEvent, and the OnCoinRefresh event once a coin has arrived.
  virtual void RefreshCoinsNoEvent(int32_t delta) = 0;
  virtual void SendCoinRefresh() = 0;
  // Stamp tickets: the level's tickets of the stamp-period group, drawn when the list is empty
  // (GameProgressMgr.CreateTicket); one ticket credited to the level (StampSaveData.RefreshTicket).
  virtual void CreateLevelTickets() = 0;
  virtual void RefreshTicket(int32_t count, int32_t level) = 0;
  // A found word raises a tournament badge at its centre (world): the tournament runs and no
  // daily challenge, special-topic or feature level is played (TournamentMgr.AddSelfBadge).
  virtual bool IsBadgeLevel() const = 0;
  virtual void AddSelfBadge(engine::Vector3 worldCenter) = 0;
  // AdsMgr.IsAdReady(Reward): coin and ruby collectibles show only while an ad could pay them.
  virtual bool IsRewardAdReady() const = 0;
  // WordLineObjCtrl.CollectLineObj: pays out the collectibles of a found word; `positions` maps
  // each letter index to its box.
  using LineObjPositions = std::map<int32_t, engine::Ref<engine::GameObject>>;
  virtual void CollectLineObj(const std::vector<WordLineObjData>& objs,
                              const LineObjPositions& positions) = 0;
  // The controller's UpdateFindExtra (after a bonus word's letters reach the bonus button) moves
  // the open screen's bonus bar with the counter; its ShowFlySearch opens the screen's
  // free-search bubble as offer 0 (GameMgr.flyIndex), the offer FlyIndex answers.
  virtual int32_t FlyIndex() const = 0;
  // PropMgr.GetRewardFlyItem and its one-second flight from `from` to `to` (world), drawn at
  // sortingOrder.
  virtual void ShowRewardFlyItem(int32_t item, engine::Vector3 from, engine::Vector3 to,
                                 int32_t sortingOrder) = 0;

  // --- Outside services ---

  // An analytics event with all its parameters.
  virtual void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) = 0;
  // GameReportEvents.GetLevelLogParam: "level", "uniqueId", "wordTag", "freedegree",
  // "wordcount", "coins", "shuffle", "search", "tips" of the level in play; empty when no level
  // is loaded, and the event then goes out without.
  virtual std::vector<EventParameter> LevelLogParams() const = 0;
  // GameReportEvents.LogSingleLevelStart for a level of the per-level variant bank
  // (GameProgressMgr.isSingleLevel); other levels send nothing.
  virtual void LogSingleLevelStart() = 0;
  // ForAnalyseData.AddUserDaySearch / AddUserDayHint / AddUserDayShuffle / AddUserDayTips: one
  // more use of the booster today.
  virtual void AddUserDayBoosterUse(BoosterType type) = 0;
  // EventReportMgr.ReportEventByConfig.
  virtual void ReportEventByConfig(const std::string& name) = 0;
};

// Wires the host into the level screen's slot and the in-level controller's (null unwires both).
inline void WireLevelScreenHost(std::shared_ptr<LevelScreenHost> host) {
  base::Service<UI::LevelPlayHost>::Wire(host);
  base::Service<LevelScreenHost>::Wire(std::move(host));
}

}  // namespace MainGame
