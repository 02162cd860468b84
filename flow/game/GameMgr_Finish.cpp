// GameMgr: the level finish chain, from the last word found to the mode's result screen.
//
//   CheckLevelFinish -> DoLevelFinish -> OnCleanLevel (counts, reports, features, next level)
//     -> DoLevelClean (per mode) -> DoLevelPassReward (coins) -> ShowLevelPass
//     -> kFinishedLevelSeconds with the finished level on screen -> interstitial (its callback
//     runs in every case) -> LevelPassPanel (level, title) over the level screen
#include <memory>
#include <string>

#include "base/Format.h"
#include "flow/features/FunctionLevelHandler.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/game/LevelFinishRules.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/screens/LevelPassPanel.h"
#include "flow/screens/ScreenArgs.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/HiddenTempleHost.h"
#include "flow/shared/OutsideServices.h"
#include "flow/shared/RewardCoins.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/localisation/I18NMgr.h"
#include "puzzle/screen/DialogArgs.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// DailyTaskMgr's task kinds of a won level and a won daily challenge (CompleteTaskType).
constexpr int32_t kTaskPassLv = 1;
constexpr int32_t kTaskPassDailyChallenge = 6;

// Scene name of the finish chain's interstitials. It differs from the pause scene, so these ads
// send no app_return events.
constexpr const char* kInterScene = "inter1";

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// The level in play's found and total word counts.
std::pair<size_t, size_t> WordCounts() {
  // Without level progress the counts are 0 and 0, which CheckLevelFinish takes as not finished.
  const auto progress = GameProgressMgr::S().LevelProgress();
  if (!progress) return {0, 0};
  return {progress->findWords.size(), progress->words.size()};
}

}  // namespace

// Sets levelFinish and starts nothing itself. The total must be above 0, or a missing level (0
// found of 0) would count as won. With 7 of 8 words found the flag is false, with 8 of 8 true.
void GameMgr::CheckLevelFinish() {
  const auto [found, total] = WordCounts();
  levelFinish = total > 0 && found == total;
  Log::Log_Game(base::Format("check level finish:{0},find:{1},total:{2}",
                             levelFinish ? "True" : "False", found, total));
}

// Sums the pass times of the early levels and classifies the player once, at kClassifyLevel. It
// relies on levelFinish, so CheckLevelFinish has to run first, and on the finished level still
// being the current one. A stored class other than -1 ends the test.
void GameMgr::CheckTestClassifyPlayer() {
  GameData& data = Data();
  const auto& info = GameProgressMgr::S().CurrentLevelInfo();
  if (!levelFinish || data.testClassifyPlayer != -1 || !info ||
      info->levelNumber > LevelFinishRules::kClassifyLevel || !GameUtility::TestClassifyPlayer()) {
    return;
  }
  // Added before the level is compared, so that the time of kClassifyLevel itself is part of the
  // sum being classified.
  data.AddFirstSixLevelPassTime(GetLevelPassTime());
  Log::Log_Game(base::Format("[six level pass time] = {0}", data.firstSixLevelPassTime));
  if (info->levelNumber != LevelFinishRules::kClassifyLevel) return;
  const auto result =
      LevelFinishRules::ClassifyPlayer(FlowHost::Current().IsIn(), data.firstSixLevelPassTime);
  EventReportMgr::S().ReportEvent(result.event);
  // The rules may give an event without a group; the stored group then stays as it was.
  if (result.divide) data.SetDivideClassifyPlayer(*result.divide);
}

// The flag goes down before OnCleanLevel, since that call runs the rest of the chain, including
// the rewards and the ad.
void GameMgr::DoLevelFinish() {
  readyToClick = false;
  OnCleanLevel();
}

// Missing level info counts as 0 words and missing progress as a combo of 0, so the rules are
// asked in either case.
int32_t GameMgr::CalcBrillianceScore(int64_t timeMs) const {
  const auto progress = GameProgressMgr::S().LevelProgress();
  const auto& info = GameProgressMgr::S().CurrentLevelInfo();
  const auto words = static_cast<int32_t>(info ? info->words.size() : 0);
  return LevelFinishRules::CalcBrillianceScore(words, progress ? progress->comboMax : 0, timeMs);
}

// Must run before NextLevelData, because the level number, word list and use counts are read from
// the current level. The play count has already been raised by then, so the reported one includes
// this win unless a past level was replayed.
void GameMgr::ReportWin(int64_t time) const {
  const GameData& data = Data();
  const AdData& ads = SaveDataMgr::S().GetAdData();
  GameProgressMgr& progress = GameProgressMgr::S();
  const auto& info = progress.CurrentLevelInfo();
  const auto level = progress.LevelProgress();
  const PropMgr& props = PropMgr::S();
  const std::string language =
      TesselFramework::I18NMgr::GetLanCode(TesselFramework::I18NMgr::S().language());
  GameReportEvents::WinFacts facts;
  facts.level = progress.CurrentLevelNum();
  facts.uniqueId = info ? info->uniqueId : 0;
  facts.errorCount = errorCount;
  facts.timeMs = time;
  facts.coins = props.GetPropCount(PropEnum::Coin);
  facts.totalFreeDegree = level ? level->totalFreeDegree : 0;
  facts.shuffleUse = level ? level->shuffleCount : 0;
  facts.languageCode = language;
  facts.shuffle = props.GetPropCount(PropEnum::Shuffle);
  facts.search = props.GetPropCount(PropEnum::Search);
  facts.tips = props.GetPropCount(PropEnum::Tip);
  if (progress.isSingleLevel) {
    GameReportEvents::SingleLevelFacts single;
    single.languageCode = language;
    single.group = progress.singleLevelGroup;
    single.key = progress.singleLevelKey.value_or("");
    // Without level progress the four use counts keep the defaults of SingleLevelFacts.
    if (level) {
      single.useSearch = level->searchCount;
      single.useHint = level->hintCount;
      single.useTip = level->tipCount;
      single.useShuffle = level->shuffleCount;
    }
    facts.singleLevel = std::move(single);
  }
  facts.hoursSinceInstall = GameUtility::GetHoursFromInstall();
  // Counts calendar days, not spans of 24 hours: installed at 23:50 and won at 00:10 the next day
  // gives 1.
  facts.dayIndex =
      static_cast<int32_t>((base::DateTime::Today() - data.GetInstallTime().Date()).Days());
  facts.playCount = data.playCount;
  facts.interAdCount = ads.interAdCount;
  facts.rewardAdCount = ads.rewardAdCount;
  facts.lifeTimeValue = GameAds::Current().LifeTimeValue();
  // Handed over as a function, so the event code can ask for the threshold of whichever tier it
  // needs.
  facts.threshold03 = [this](int32_t tier) { return GetAdRevenueThreshold03(tier); };
  GameReportEvents::LogWinGameEvent(facts);
  GameReportEvents::ReportUserNetState(GameUtility::IsFirstDay(), facts.level, IsOfflineIn8Min());
}

// The order matters: the count is raised first, the report reads the level while it is still
// current, the branch of the mode does its bookkeeping, and DoLevelClean last opens what the
// player sees. Both methods test the modes in the same order; keep them in step.
void GameMgr::OnCleanLevel() {
  GameData& data = Data();
  GameProgressMgr& progress = GameProgressMgr::S();
  EventReportMgr& report = EventReportMgr::S();
  // 1. The play count (not for a replayed past level).
  if (!isOldLevelMode) data.AddPlayCount(1);
  // 2. The next batch of single levels.
  std::make_shared<SingleLevelDownLoader>()->TryRefreshSingleLevelsOnLevelFinish(
      TesselFramework::I18NMgr::S().language(), progress.CurrentLevelNum());
  // 3. The time of the win; the win's event and milestones, and the network state.
  const int64_t time = GetLevelPassTime();
  // The time is taken once and passed on, so the report, the challenge record and the brilliance
  // score agree.
  ReportWin(time);
  // 4 .. 8. Per mode.
  if (isInChallenge) {
    DCData& dc = SaveDataMgr::S().GetDcData();
    // Added before the event below, which reports the updated levelPassTime and not the time of
    // this win alone.
    dc.AddLevelPassTime(time);
    GameReportEvents::LogWinDCGameEvent(errorCount, dc.levelPassTime);
    // Needed before DoLevelClean, whose callback reads the first-finish flag and the date stored
    // here.
    AddDcFinishDay();
    DailyTasks::Current().CompleteTask(kTaskPassDailyChallenge, -1, -1);
  } else if (isInThemeLevel) {
    OnCleanThemeLevel();
  } else if (isOldLevelMode) {
    // A replayed past level is only reported: it raises no play count and does not advance the
    // main levels.
    report.ReportEvent("past_level_pass", "level", progress.CurrentLevelNum());
  } else if (isFunctionLevelMode) {
    DailyTasks::Current().CompleteTask(kTaskPassLv, errorCount, -1);
    if (auto handler = FunctionMgr::S().GetFunctionLevelHandler(functionLevelMode)) {
      // The handler is told of the win here and asked for its ending later, through DoLevelFinish
      // in DoLevelClean.
      handler->StopFunctionLevel(true);
    }
  } else {
    OnCleanMainLevel(time);
  }
  // 9. The cloud-save state, then the mode's ending.
  DoLevelClean();
}

// Everything that concerns the finished level has to come before NextLevelData; the unlocks after
// it work with the new current level.
void GameMgr::OnCleanMainLevel(int64_t time) {
  // The pet's SunLight; the Christmas gingerbread comes with its subsystem; then the daily
  // tasks.
  if (base::Service<PetLevelRewards>::IsWired())
    PetLevelRewards::Current().TryAddSunLightOfCleanLevel();
  DailyTasks::Current().CompleteTask(kTaskPassLv, errorCount, -1);
  GameProgressMgr& progress = GameProgressMgr::S();
  SaveProgressData& record = SaveDataMgr::S().GetLevelData();
  const auto& info = progress.CurrentLevelInfo();
  const int32_t level = info ? info->levelNumber : progress.CurrentLevelNum();
  // The weekly stamp activity's tickets of this level.
  const auto levelProgress = progress.LevelProgress();
  CollectionsHost::Current().OnMainLevelCleaned(
      levelProgress ? static_cast<int32_t>(levelProgress->stampTickets.size()) : 0,
      progress.CurrentLevelNum());
  const auto wordCount = static_cast<int32_t>(info ? info->words.size() : 0);
  if (FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::WordPass)) wordPassDelta += wordCount;
  brillianceScore = CalcBrillianceScore(time);
  Data().RefreshBrillianceScore(brillianceScore);
  HiddenTempleHost::Current().TryGetPassLevelReward();
  // Has to precede SetPtBrSplitLevel, which reads the summed time and needs this level in it.
  if (level <= LevelFinishRules::kClassifyLevel) record.AddAllLevelTime(time);
  SetEsAlSplitLevel();
  SetPtBrSplitLevel();
  // Copied because the ads, the gift check and the result screen run after the progress has moved
  // on, when the current level is no longer the finished one.
  currentFinishLevel = level;
  currentFinishLevelTitle = info ? info->title : std::string();
  currentFinishLevelWordsCount = wordCount;
  progress.NextLevelData();
  TryUnlockActivityNextLevel();
  NativeHost::Current().SaveNativeProperty("game_play_level", std::to_string(Data().playCount));
}

// Acts at kClassifyLevel alone and must be called before NextLevelData, since FinishedLevelNumber
// reads the current level.
void GameMgr::SetEsAlSplitLevel() {
  if (FinishedLevelNumber() != LevelFinishRules::kClassifyLevel) return;
  EventReportMgr::S().ReportEvent("TEST_PersonalizedWordListNew1_AL_OP6");
  Data().SetEsAlSplitUserGroup(0);
}

void GameMgr::SetPtBrSplitLevel() {
  if (FinishedLevelNumber() != LevelFinishRules::kClassifyLevel) return;
  EventReportMgr& report = EventReportMgr::S();
  GameData& data = Data();
  report.ReportEvent("TEST_PersonalizedWordList_BR_OP6");
  // Group 0 is stored first and replaced by the group of the split at the end of this same call.
  data.SetBrPtSplitUserGroup(0);
  // The split rests on the total time of the levels up to kClassifyLevel, which OnCleanMainLevel
  // has just completed.
  const auto split =
      LevelFinishRules::PtBrSplit(SaveDataMgr::S().GetLevelData().allLevelFinishTime);
  report.ReportEvent(split.event);
  data.SetBrPtSplitUserGroup(split.group);
}

// Gives the finished level only until NextLevelData has run. The level info is preferred; the
// progress number fills in when there is none.
int32_t GameMgr::FinishedLevelNumber() const {
  const auto& info = GameProgressMgr::S().CurrentLevelInfo();
  return info ? info->levelNumber : GameProgressMgr::S().CurrentLevelNum();
}

void GameMgr::TryUnlockActivityNextLevel() {
  // The stamps' themes and activity, the bee's daily progress, the topics, the tournament.
  CollectionsHost::Current().OnActivityNextLevel(GameProgressMgr::S().CurrentLevelNum());
  GameData& data = Data();
  // The bee moves by one per main level won, and stops for the day once it has been received.
  if (GameUtility::IsBeeUnlocked() && !data.HasGetBeeToday()) data.UpdatePropBeeProgress(1);
  TryUnlockTopicTheme();
  GameUtility::TryUnlockTournament();
}

// m_AddDc lets the day be entered once, so a second call changes neither the date nor the
// first-finish flag.
void GameMgr::AddDcFinishDay() {
  if (m_AddDc) return;
  m_AddDc = true;
  DCData& dc = SaveDataMgr::S().GetDcData();
  const auto progress = GameProgressMgr::S().DcLevelProgress();
  if (progress) {
    m_FinishDcYearMonth = progress->GetDcYearMonthStr();
    m_FinishDay = progress->dcDate.Day();
  }
  // Asked before AddFinishDay below; afterwards the day would count as finished and the flag would
  // be false.
  m_DcFirstFinish = !dc.DayIsFinished(m_FinishDay);
  if (progress && !IsDcToday(progress->dcDate)) {
    // Pads the day to two digits: 5 becomes "05", 12 stays "12".
    const std::string day = (m_FinishDay < 10 ? "0" : "") + std::to_string(m_FinishDay);
    EventReportMgr::S().ReportEvent("dc_pass_past_level", "date", m_FinishDcYearMonth + day);
  }
  dc.AddFinishDay(m_FinishDay);
}

// Opens the ending of the mode. Each side mode returns from its own branch, so only main levels
// reach the gift check and the coins.
void GameMgr::DoLevelClean() {
  if (isInChallenge) {
    // The dialog opens from the callback, so it also comes when no ad is due. A first finish of
    // the day and a repeated one lead to different dialogs.
    ShowInterstitial(
        [this] {
          if (m_DcFirstFinish) {
            GameScreens::Open("DCLevelPopDialogPanel");
          } else {
            GameScreens::OpenDialog("DCRewardDialogPanel",
                                    TesselFramework::PanelArgs(DCRewardArgs{
                                        .yearMonth = m_FinishDcYearMonth, .day = m_FinishDay}));
          }
        },
        kInterScene, kAdSceneNormal);
    return;
  }
  if (isInThemeLevel) {
    DoThemeLevelClean();
    return;
  }
  if (isOldLevelMode) {
    // The way home is in the callback and does not depend on an ad; the return value is needed
    // only for the event below.
    const bool shown = ShowInterstitial([this] { BackToHome(0); }, kInterScene, kAdScenePastLevel);
    if (shown) EventReportMgr::S().ReportEvent("past_level_inters_show");
    return;
  }
  if (isFunctionLevelMode) {
    if (auto handler = FunctionMgr::S().GetFunctionLevelHandler(functionLevelMode)) {
      handler->DoLevelFinish();
    }
    return;
  }
  // Local copies, so that the callback still names this level if the members change before it
  // runs.
  const int32_t level = currentFinishLevel;
  const std::string title = currentFinishLevelTitle;
  // True means that the gift takes over: its callback goes straight to ShowLevelPass and the coin
  // step is skipped.
  const bool gift =
      GameUtility::CheckShowSurpriseGifts([this, level, title] { ShowLevelPass(level, title); });
  if (!gift) DoLevelPassReward(level, title);
}

// ShowLevelPass is reached on both ways, after the coin burst or at once, so the chain does not
// stop when there is nothing to pay.
void GameMgr::DoLevelPassReward(int32_t level, const std::string& title) {
  GameProgressMgr& progress = GameProgressMgr::S();
  // Coins are paid only while the current number is at most 500: 500 can still pay, 501 goes
  // straight to the result screen.
  if (progress.IsUnLockLevel() && progress.CurrentLevelNum() <= 500) {
    const int32_t coins = RewardCoins::GetCleanLevelCoins();
    if (coins > 0) {
      // The burst adds the coins; the level-complete screen opens when they have landed.
      PlayAddCoinsAnim(
          coins, [level, title] { GameMgr::S().ShowLevelPass(level, title); }, false);
      return;
    }
  }
  ShowLevelPass(level, title);
}

// Returns at once; the ad and the panel come from the timer. Level and title are captured by value
// because the caller's string may be gone by then.
void GameMgr::ShowLevelPass(int32_t level, const std::string& title) {
  // Word missions are off in this game, so the missions dialog never takes the screen's place.
  // The finished level stays on screen: the player sees the full word list for a moment, then
  // the level-complete screen's mask dims it (the next level and the way home close it).
  TesselFramework::Timer::S()->Post2Really(
      [this, level, title](int) {
        // The panel opens from the callback, so a player without ads, or one still inside the
        // spacing, gets it without delay.
        ShowInterstitial(
            [level, title] {
              GameScreens::Open("LevelPassPanel", TesselFramework::PanelArgs(LevelPassArgs{
                                                      .level = level, .title = title}));
            },
            kInterScene, kAdSceneNormal);
      },
      kFinishedLevelSeconds);
}

// Resumes a chain that was held back for the missions. Without a pending wait it does nothing, so
// it may be called at any time.
void GameMgr::OnMissionRewardFinish() {
  if (!m_WaitToNextLevel) return;
  // Cleared before the chain goes on, so a second call cannot open the result screen twice.
  m_WaitToNextLevel = false;
  ShowLevelPass(currentFinishLevel, currentFinishLevelTitle);
}

}  // namespace MainGame
