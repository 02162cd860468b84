// The player record's operations with rules of their own: the inventory rules, the events and
// reports of skins, play counts, the vault and the word pass, and the queries.
#include <algorithm>
#include <any>
#include <string>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/DateHelper.h"
#include "framework/extensions/IntArithmetic.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/GameData.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

using TesselFramework::DateHelper;
using TesselFramework::EnumEventSystem;
using TesselFramework::Log;
using TesselFramework::IntArithmetic::SaturatingAdd;

// AddNormalProp clamps the Tip count to 0..999 after each addition, so 998 held plus 5 is stored
// as 999.
constexpr int32_t kMaxTips = 999;
// DailyTaskData.CheckAchieve's kind of collected block themes, and DailyTaskMgr's task kind of
// a new block theme.
constexpr int32_t kAchieveThemes = 2;
constexpr int32_t kTaskGetBlockTheme = 9;

// A linear scan. The add methods below call it before push_back, which is what keeps their id
// lists free of duplicates.
bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Today's local date at 00:00 in the invariant default form, as the bee date is stored.
std::string TodayDateText() {
  // SetBeeDate writes this text and HasGetBeeToday compares against it for equality, so both must
  // keep using the same form. With a changed form, a date already saved would no longer match on
  // its own day.
  return base::DateTime::Today().ToString();
}

// The analytics event of equipping a skin; nullptr for skins without one.
const char* EquipEventOf(int32_t skin) {
  // A nullptr result makes SetBlockSkinId skip the report; the skin id is stored either way.
  switch (skin) {
    case 0:
      return "equip_Classic";
    case 11:
      return "equip_Pumpkin";
    case 12:
      return "equip_Candle";
    case 13:
      return "equip_Wizard_Hat";
    case 14:
      return "equip_Cemetery";
    case 15:
      return "equip_Candy_Corn";
    case 16:
      return "equip_Ghost";
    case 17:
      return "equip_Ball";
    case 18:
      return "equip_Cat";
    case 19:
      return "equip_OWL";
    default:
      return nullptr;
  }
}

}  // namespace

// --- Inventory ---

void GameData::AddProp(const PropItem& item) {
  // Badges and other props read item.count differently, so the type is settled first. The refresh
  // event goes out after either branch, when propsData already holds the result, and also when a
  // badge was already owned.
  if (PropMgr::S().GetPropType(item.propEnum) == PropTypeEnum::Badge) {
    AddBadgeProp(item);
  } else {
    AddNormalProp(item);
  }
  EnumEventSystem::S().Send(EventID::OnPropRefresh);
}

// For a badge, item.count is the badge's id and not a quantity. The ids gather in the entry's
// subProp list, while a newly made entry has a count of 0.
void GameData::AddBadgeProp(const PropItem& item) {
  const auto key = static_cast<int32_t>(item.propEnum);
  const int32_t badge = item.count;
  auto entry = propsData.find(key);
  if (entry == propsData.end()) {
    entry = propsData.emplace(key, PropData(0, std::vector<int32_t>())).first;
  }
  std::optional<std::vector<int32_t>>& badges = entry->second.subProp;
  if (badges && !Contains(*badges, badge)) {
    badges->push_back(badge);
    if (!hasNewBadge) {
      hasNewBadge = true;
      SetDataDirty();
    }
  }
  // The same badge is also kept as a text of key and id: key 7 with badge 3 gives "7_3". The
  // search keeps each text in getBadges once.
  const std::string text = std::to_string(key) + "_" + std::to_string(badge);
  if (std::find(getBadges.begin(), getBadges.end(), text) == getBadges.end()) {
    getBadges.push_back(text);
  }
}

void GameData::AddNormalProp(const PropItem& item) {
  PropMgr& props = PropMgr::S();
  // The entry is stored under RealPropId, while the type and the Tip and Coin rules go by
  // propEnum. Keep the two apart when changing lookups.
  const int32_t key = item.RealPropId();
  const int32_t n = item.count;
  auto entry = propsData.find(key);
  if (props.GetPropType(item.propEnum) == PropTypeEnum::Time) {
    if (entry != propsData.end()) {
      // Adding to a timed prop lengthens it and keeps its start: 30 held plus 20 becomes 50, still
      // counted from the old lastGetTime.
      entry->second = PropData(SaturatingAdd(entry->second.count, n), entry->second.lastGetTime);
      Log::i("道具时间叠加" + std::to_string(entry->second.count) + "==" + std::to_string(n));
    } else {
      entry = propsData.emplace(key, PropData(n, props.GetPropSysCurTime())).first;
      Log::i("新增道具" + std::to_string(n) + "==" + std::to_string(n));
    }
    // The start time is copied before CheckTimeProp, because that call may remove the entry and
    // leave the iterator dangling.
    const base::DateTime start = entry->second.lastGetTime;
    props.CheckTimeProp(key);
    Log::logGreen("生效时间" + start.ToString());
    // Looks the entry up afresh after the check. If the prop was removed this is end(), and the
    // count rules below are skipped.
    entry = propsData.find(key);
  } else if (entry != propsData.end()) {
    entry->second = PropData(SaturatingAdd(entry->second.count, n), base::DateTime::MinValue());
  } else {
    entry = propsData.emplace(key, PropData(n, base::DateTime::MinValue())).first;
  }
  // A timed prop that the check found expired is gone; it is not brought back.
  if (entry != propsData.end()) {
    // A negative item.count takes props away, and the result stops at zero: 3 held with -5 gives
    // -2, stored as 0.
    if (entry->second.count < 0) entry->second = PropData(0, base::DateTime::MinValue());
    if (item.propEnum == PropEnum::Tip) {
      entry->second.count = std::clamp(entry->second.count, 0, kMaxTips);
    }
  }
  if (item.propEnum == PropEnum::Coin) {
    // Only gains enter the running total and send the coin event. Spending skips both, but the
    // upload call below runs for either direction.
    if (n >= 1) {
      allGetCoins = SaturatingAdd(allGetCoins, n);
      TesselFramework::SendPayload(EventID::OnAdCoin, CoinsGot{.count = n});
    }
    NetSaveDataMgr::S().OnUploadDataState();
  }
  SetDataDirty();
}

void GameData::RemoveProp(int32_t prop) {
  // erase returns the number of entries removed, so an unknown key does not mark the data dirty.
  // No refresh event is sent from here.
  if (propsData.erase(prop) > 0) SetDataDirty();
}

void GameData::RefreshCoinsNoEvent(int32_t delta) {
  PropMgr::S().AddProp(PropEnum::Coin, delta, false);
  SetDataDirty();
}

void GameData::RefreshLightningPropCount(int32_t delta) {
  // The delta may be negative; the count stops at 0, so 1 held with -3 gives 0.
  lightningPropCount = std::max(lightningPropCount + delta, 0);
  EnumEventSystem::S().Send(EventID::OnPropRefresh);
  SetDataDirty();
}

void GameData::SetSplashUnlocked() {
  splashUnlocked = true;
  // Sets the count to 1 outright, replacing what was held before.
  lightningPropCount = 1;
  SetDataDirty();
}

// --- Operations with rules of their own ---

void GameData::SetDcUnlockTip() {
  dcUnlockTiped = true;
  NotificationBridge::Current().SetDcOpenState(true);
  SetDataDirty();
}

void GameData::SetHasNewBadge(bool has) {
  // Returns early on an unchanged value, so the data is not marked dirty for nothing. AddBadgeProp
  // raises the flag.
  if (hasNewBadge == has) return;
  hasNewBadge = has;
  SetDataDirty();
}

void GameData::SetNotPurchaseInTogoStore() {
  if (notPurchaseInGotoStore) return;
  notPurchaseInGotoStore = true;
  SetDataDirty();
}

// A setter in spite of its name: it turns the flag on and returns nothing.
void GameData::HasGetBonusBee() {
  hasGetBonusBee = true;
}

// Does not check that the skin is in gotBlockSkins. The equip event is reported on each call, even
// when the id equals the current one.
void GameData::SetBlockSkinId(int32_t id) {
  blockSkinId = id;
  if (const char* event = EquipEventOf(id)) PlayerDataHost::Current().Report(event);
  SetDataDirty();
}

void GameData::AddBlockSkin(int32_t id) {
  if (Contains(gotBlockSkins, id)) return;
  gotBlockSkins.push_back(id);
  // The skin is already in the list at this point, so a check that reads gotBlockSkins counts it.
  // A skin owned before returned above and triggers neither call.
  DailyTasks::Current().CheckAchieve(kAchieveThemes);
  DailyTasks::Current().CompleteTask(kTaskGetBlockTheme, -1, -1);
  SetDataDirty();
}

// Raises the new-skin flag only for a skin not yet owned; it stays up until
// ResetNewActivityBlockSkin. Unlike AddBlockSkin, no daily task is touched.
void GameData::AddActivityBlockSkin(int32_t id) {
  if (Contains(gotActivityBlockSkins, id)) return;
  hasNewActivityBlockSkin = true;
  gotActivityBlockSkins.push_back(id);
  SetDataDirty();
}

void GameData::ResetNewActivityBlockSkin() {
  Store(hasNewActivityBlockSkin, false);
}

// Takes the id out of the list of ads that can still be shown. An id that is not listed changes
// nothing.
void GameData::ShowLocalAd(int32_t localAdId) {
  auto found = std::find(canShowLocalAdIds.begin(), canShowLocalAdIds.end(), localAdId);
  if (found == canShowLocalAdIds.end()) return;
  canShowLocalAdIds.erase(found);
  SetDataDirty();
}

void GameData::ReportWord(int32_t level, const std::string& word) {
  // operator[] creates an empty list for a level's first word. IsReportWord uses find instead, so
  // asking adds no entry.
  std::vector<std::string>& words = levelReportDic[level];
  if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  SetDataDirty();
}

void GameData::AddClaimRewardGame(int32_t gameId) {
  if (Contains(claimRewardGames, gameId)) return;
  claimRewardGames.push_back(gameId);
  SetDataDirty();
}

// The counts move by delta, but the analytics call and the event happen once per call: a delta of
// 3 still gives one OnLevelPass.
void GameData::AddPlayCount(int32_t delta) {
  playCount += delta;
  dailyPlayCount += delta;
  SaveDataMgr::S().GetAnalyseData().AddUserDayPassLevel();
  EnumEventSystem::S().Send(EventID::OnLevelPass);
  SetDataDirty();
}

void GameData::SetMissionStage(int32_t stage) {
  Store(missionStage, stage);
}

void GameData::SetMissionLoop(int32_t loop) {
  missionLoop = loop;
  // The loops take turns over three groups of counters, and entering a loop clears its own group.
  // Loops 1, 4 and 7 give remainder 0, loops 2 and 5 give 1, loops 3 and 6 give 2. A loop below 1
  // clears nothing; without this guard, loop 0 would give -1 and fall into the default group.
  if (loop >= 1) {
    switch ((loop - 1) % 3) {
      case 0:
        findHorizontalCount = findContainsACount = findFiveCount = 0;
        break;
      case 1:
        findVerticalWordCount = findContainCWordCount = findStartHWordCount = 0;
        break;
      default:
        findRepeatedLetterWordCount = findEndSWordCount = find6LetterWordCount = 0;
        break;
    }
  }
  SetDataDirty();
}

void GameData::RefreshBrillianceScore(int32_t delta) {
  brillianceScore += delta;
  RankData& rank = SaveDataMgr::S().GetRankData();
  // The player's score must change before the sort, or the list would be ordered by the old score.
  rank.RefreshSelfRankScore(delta);
  rank.SortRankUsers();
  brillianceDeltaOneDay += delta;
  SetDataDirty();
}

// Changes the one-day figure alone; the total score and the rank list stay as they are.
void GameData::RefreshBrillianceDelta(int32_t delta) {
  Store(brillianceDeltaOneDay, brillianceDeltaOneDay + delta);
}

void GameData::ResetBrillianceDeltaScore() {
  Store(brillianceDeltaOneDay, 0);
}

void GameData::AddVaultCoin(int32_t delta) {
  vaultCoinCount += delta;
  EnumEventSystem::S().Send(EventID::OnVaultStateChange);
  SetDataDirty();
}

void GameData::CleanVault() {
  // The lifetime total must take the coins before the vault is zeroed. With 120 in the vault and
  // 300 so far, the total becomes 420 and the vault 0. An empty vault still counts as a draw, and
  // no Coin prop is added here.
  vaultLifeCoinCount += vaultCoinCount;
  vaultCoinCount = 0;
  vaultDrawCount += 1;
  EnumEventSystem::S().Send(EventID::OnVaultStateChange);
  SetDataDirty();
}

void GameData::SetVaultFirstShowTime() {
  Store(vaultFirstShowTime, DateHelper::GetNowTimeStampMil());
}

void GameData::SetGetVault() {
  gotVault = true;
  EnumEventSystem::S().Send(EventID::OnVaultStateChange);
  SetDataDirty();
}

void GameData::AddDailyLtv(double delta) {
  // When the last open day is not today, the sum restarts: 0.30 from yesterday plus a delta of
  // 0.05 gives 0.05. The stamp is only read here, so the sum restarts on each call while it lies
  // on another day.
  if (GetLastOpenTime().Date() != base::DateTime::Today()) {
    dailyLtv = 0;
    Log::e("not today clean daily ltv");
  }
  Store(dailyLtv, dailyLtv + delta);
}

void GameData::SetTodayDailyLtvReported() {
  Store(todayDailyLtvReported, true);
}

void GameData::AddFirstSixLevelPassTime(int64_t levelTime) {
  Store(firstSixLevelPassTime, firstSixLevelPassTime + levelTime);
}

void GameData::AddAdRewardInGameCount(int32_t add) {
  Store(AdRewardInGameCount, AdRewardInGameCount + add);
}

void GameData::AddFreeAdShowCount() {
  Store(freeAdShowCount, freeAdShowCount + 1);
}

void GameData::AddRewardAdWaitingCount() {
  Store(rewardAdWaitingCount, rewardAdWaitingCount + 1);
}

void GameData::UpdatePropBeeProgress(int32_t delta) {
  Store(propsBeeProgress, propsBeeProgress + delta);
}

// Puts the progress back to 0, exactly as ResetPropBeeProgress does; nothing is granted here.
void GameData::UnlockPropBee() {
  Store(propsBeeProgress, 0);
}

void GameData::ResetPropBeeProgress() {
  Store(propsBeeProgress, 0);
}

void GameData::SetBeeDate() {
  Store(getBeeDate, TodayDateText());
}

void GameData::AddLoginDay(int32_t day) {
  Store(loginDays, loginDays + day);
}

void GameData::SetLastLoginTime(const base::DateTime& time) {
  Store(lastLoginTime, DateHelper::GetTimeStampMil(time));
}

// Does not test whether a day has really passed; the caller decides that, and each call adds one
// login day.
void GameData::NextDay() {
  lastLoginTime = DateHelper::GetNowTimeStampMil();
  loginDays += 1;
  SetDataDirty();
}

void GameData::SetGetDailyRewardDay(int64_t day) {
  Store(getDailyRewardStamp, day);
}

void GameData::SetDailyRewardStart() {
  Store(newDailyRewardStartTimeStamp, DateHelper::GetNowTimeStampMil());
}

void GameData::SetWordPassLevel(int32_t level) {
  Store(wordPassLevel, level);
}

// Takes a snapshot of the current level, so call it before SetWordPassLevel if the earlier level
// is to be kept.
void GameData::SetOldWordPassLevel() {
  Store(oldWordPassLevel, wordPassLevel);
}

void GameData::SetOldWordPassGotValue() {
  Store(oldWordPassGotValue, PropMgr::S().GetPropCount(PropEnum::WordPass));
}

void GameData::AddFinishWordPassLevel(int32_t level) {
  // A level is recorded and reported once; a repeated claim returns before the report. Free and
  // bonus claims live in separate lists, so one does not block the other.
  if (Contains(finishWordPassLevels, level)) return;
  finishWordPassLevels.push_back(level);
  PlayerDataHost::Current().Report("wordpass_free_reward_claim", "level", level);
  SetDataDirty();
}

void GameData::AddFinishAdWordPassLevel(int32_t level) {
  if (Contains(finishAdWordPassLevels, level)) return;
  finishAdWordPassLevels.push_back(level);
  PlayerDataHost::Current().Report("wordpass_bonus_reward_claim", "level", level);
  SetDataDirty();
}

// This and the eight methods after it add to the mission counters that SetMissionLoop clears group
// by group.
void GameData::RefreshFindHorizontalCount(int32_t delta) {
  Store(findHorizontalCount, findHorizontalCount + delta);
}
void GameData::RefreshFindContainsACount(int32_t delta) {
  Store(findContainsACount, findContainsACount + delta);
}
void GameData::RefreshFindFiveCount(int32_t delta) {
  Store(findFiveCount, findFiveCount + delta);
}
void GameData::RefreshFindVerticalWordCount(int32_t delta) {
  Store(findVerticalWordCount, findVerticalWordCount + delta);
}
void GameData::RefreshFindContainCWordCount(int32_t delta) {
  Store(findContainCWordCount, findContainCWordCount + delta);
}
void GameData::RefreshFindStartHWordCount(int32_t delta) {
  Store(findStartHWordCount, findStartHWordCount + delta);
}
void GameData::RefreshFindRepeatedLetterWordCount(int32_t delta) {
  Store(findRepeatedLetterWordCount, findRepeatedLetterWordCount + delta);
}
void GameData::RefreshFindEndWithSWordCount(int32_t delta) {
  Store(findEndSWordCount, findEndSWordCount + delta);
}
void GameData::RefreshFind6LetterWordCount(int32_t delta) {
  Store(find6LetterWordCount, find6LetterWordCount + delta);
}

// --- Queries ---

base::DateTime GameData::GetInstallTime() const {
  return DateHelper::GetLocalZoneDateTimeFromStampMil(installTimeStamp);
}

base::DateTime GameData::GetLastOpenTime() const {
  return DateHelper::GetLocalZoneDateTimeFromStampMil(lastOpenTimeStamp);
}

base::DateTime GameData::GetLastLoginTime() const {
  // -1 marks that no login is stored; it is answered with MinValue and not converted as a time
  // stamp.
  if (lastLoginTime == -1) return base::DateTime::MinValue();
  return DateHelper::GetLocalZoneDateTimeFromStampMil(lastLoginTime);
}

base::DateTime GameData::GetNewDailyRewardStartTime() const {
  return DateHelper::GetLocalZoneDateTimeFromStampMil(newDailyRewardStartTimeStamp);
}

// Gives the place in a seven-day cycle: 9 days after the start gives 2. A start stamp of 0 means
// not started and gives index 0.
int32_t GameData::GetNewDailyRewardDayIndex() const {
  if (newDailyRewardStartTimeStamp == 0) return 0;
  return DaysSinceDailyRewardStart() % 7;
}

bool GameData::IsTodayHasCollectReward() const {
  // The list holds cycle indices, not dates. Days 1 and 8 share index 1, so a collected 1 counts
  // for both while it stays in the list.
  return Contains(newDailyRewardCollectedDayIndex, GetNewDailyRewardDayIndex());
}

// Missed days of the cycle stay collectable up to today: with today at 3 and 0 and 2 collected,
// the result is 1 and 3.
std::vector<int32_t> GameData::GetCanCollectDailyRewards() const {
  std::vector<int32_t> days;
  const int32_t today = GetNewDailyRewardDayIndex();
  for (int32_t day = 0; day <= 6 && day <= today; ++day) {
    if (!Contains(newDailyRewardCollectedDayIndex, day)) days.push_back(day);
  }
  return days;
}

bool GameData::HasGetBeeToday() const {
  return getBeeDate == TodayDateText();
}

bool GameData::IsReportWord(int32_t level, const std::string& word) const {
  auto found = levelReportDic.find(level);
  if (found == levelReportDic.end()) return false;
  return std::find(found->second.begin(), found->second.end(), word) != found->second.end();
}

bool GameData::IsFreeFinishWordPassLevel(int32_t level) const {
  return Contains(finishWordPassLevels, level);
}

bool GameData::IsBonusFinishWordPassLevel(int32_t level) const {
  return Contains(finishAdWordPassLevels, level);
}

bool GameData::HasNotFinishFreeReward() const {
  // Levels count from 1 up to and including the current one. At level 3 with 1 and 2 claimed,
  // level 3 is open and the answer is true; at level 0 the loop does not run and the answer is
  // false. Bonus claims play no part.
  for (int32_t level = 1; level <= wordPassLevel; ++level) {
    if (!Contains(finishWordPassLevels, level)) return true;
  }
  return false;
}

bool GameData::IsClaimRewardGame(int32_t gameId) const {
  return Contains(claimRewardGames, gameId);
}

}  // namespace MainGame
