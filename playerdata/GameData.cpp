// The player record's hooks: a new record's defaults, the load fix-ups and the day refresh.
#include "playerdata/GameData.h"

#include <exception>
#include <string>
#include <string_view>

#include "base/NumberText.h"
#include "base/Text.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

// The prop kinds of older badge texts, by member name (GameReward): "pumpkin_3" reads as 5_3.
constexpr std::string_view kGameRewardNames[] = {
    "bg",       "coin",      "tip",      "search",    "shuffle",     "pumpkin",   "pumpkinPro",
    "bell",     "bellPro",   "rabbit",   "rabbitPro", "rose",        "rosePro",   "maple",
    "maplePro", "wheat",     "wheatPro", "sailboat",  "sailboatPro", "diamond",   "ticket",
    "bee",      "duplicate", "stamp",    "badges",    "gems",        "blockSkin", "sticker",
};

// A GameReward: its number, or its member name.
std::optional<int32_t> ReadGameReward(std::string_view text) {
  // A number is taken as it is, without a check against the name table; other text is trimmed and
  // looked up.
  if (std::optional<int32_t> number = base::ParseInt32(text)) return number;
  const std::string name = base::Trim(text);
  for (size_t i = 0; i < std::size(kGameRewardNames); ++i) {
    // The position in the table is the prop id, so a name inserted in the middle would shift the
    // ids of the names after it.
    if (kGameRewardNames[i] == name) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

void GameData::InitWithDefaultData() {
  canShowLocalAdIds = {0, 1, 2, 3, 4};
  PropMgr::S().AddProp(PropEnum::Ticket, 1, false);
  // Both 0 and -1 stand for no effect chosen. The prop is added before its id is selected, so the
  // selected effect has an inventory entry.
  if (curBlockEffectId == 0 || curBlockEffectId == -1) {
    PropMgr::S().AddProp(PropEnum::DefaultEffect, 1, false);
    curBlockEffectId = static_cast<int32_t>(PropEnum::DefaultEffect);
  }
}

void GameData::OnDataLoadFinish() {
  try {
    ReadGetBadges();
    // A record whose guide was already shown counts its unlock tip as shown too, so the player is
    // not told again.
    if (dcGuideShowed && !dcUnlockTiped) dcUnlockTiped = true;
    InitNewProp();
    if (curBlockEffectId == 0 || curBlockEffectId == -1) {
      PropMgr::S().AddProp(PropEnum::DefaultEffect, 1, false);
      curBlockEffectId = static_cast<int32_t>(PropEnum::DefaultEffect);
    }
    // Word-pass levels count from 1, so a stored 0 or negative level is raised to the first.
    if (wordPassLevel <= 0) wordPassLevel = 1;
  } catch (const std::exception& e) {
    Log::ErrorLog_FrameWork(std::string("game data load finish error:") + e.what());
  }
}

// Splits each text at its first underscore and reads the badge id up to the next one: "pumpkin_3"
// gives prop 5 and badge 3, and "5_3_7" gives the same. Text without an underscore leaves both
// values empty and is logged.
void GameData::ReadGetBadges() {
  for (const std::string& badge : getBadges) {
    const size_t split = badge.find('_');
    std::optional<int32_t> prop;
    std::optional<int32_t> badgeId;
    if (split != std::string::npos) {
      prop = ReadGameReward(std::string_view(badge).substr(0, split));
      const std::string_view rest = std::string_view(badge).substr(split + 1);
      badgeId = base::ParseInt32(rest.substr(0, rest.find('_')));
    }
    if (!prop || !badgeId) {
      // One unreadable entry must not cost the player the other badges and fix-ups.
      Log::ErrorLog_FrameWork("game data load finish error:unreadable badge \"" + badge + "\"");
      continue;
    }
    // An existing entry stays as it is; a new one starts with count 0 and an empty badge list.
    if (!propsData.contains(*prop)) propsData.emplace(*prop, PropData(std::vector<int32_t>()));
  }
}

void GameData::InitNewProp() {
  PropMgr& props = PropMgr::S();
  auto moveSet = [&](int32_t& legacy, PropEnum prop) {
    if (legacy <= 0) return;
    props.SetProp(prop, legacy);
    legacy = 0;
  };
  auto moveAdd = [&](int32_t& legacy, PropEnum prop) {
    if (legacy <= 0) return;
    props.AddProp(prop, legacy, false);
    // Clearing the old field makes the move happen once. Left at 3, the bees would be added again
    // at each load.
    legacy = 0;
  };
  moveSet(coins, PropEnum::Coin);
  moveSet(shufflePropCount, PropEnum::Shuffle);
  moveSet(searchPropCount, PropEnum::Search);
  moveSet(tipsPropCount, PropEnum::Tip);
  moveAdd(propsBeeNums, PropEnum::Bee);
  moveAdd(stickers, PropEnum::Sticker);
  // Marked even when no count was moved, so a load leaves the record due for saving.
  SetDataDirty();
}

void GameData::RefreshDataByDay() {
  todayPlayedDc = false;
  const int32_t period = GetNewDailyRewardPeriod();
  if (period != lastNewDailyRewardPeriod && !newDailyRewardCollectedDayIndex.empty()) {
    lastNewDailyRewardPeriod = period;
    newDailyRewardCollectedDayIndex.clear();
  }
  dailyPlayCount = 0;
  dailyLtv = 0;
  todayDailyLtvReported = false;
  freeAdShowCount = 0;
  clickFreeAd = false;
  rewardAdWaitingCount = 0;
  AdRewardInGameCount = 0;
  isFirstSignIn = true;
  dailyRedTip = false;
  SetDataDirty();
}

// Counts elapsed time, not calendar dates: a cycle started at 20:00 is still on day 0 at 19:00 the
// next day.
int32_t GameData::DaysSinceDailyRewardStart() const {
  const base::DateTime start =
      TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(newDailyRewardStartTimeStamp);
  return (base::DateTime::Now() - start).Days();
}

int32_t GameData::GetNewDailyRewardPeriod() const {
  // A zero stamp means that the cycle has not started; without this check the days would be
  // counted from 1970.
  if (newDailyRewardStartTimeStamp == 0) return 0;
  // Days 0 to 6 give period 0 and days 7 to 13 give period 1. Division cuts towards zero, so a
  // clock set back by up to six days also gives 0.
  return DaysSinceDailyRewardStart() / 7;
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::GameData);
