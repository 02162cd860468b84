// GameVersionMgr: the old-player pass, its new-day reports and the upgrade step with the move of
// data that older versions kept elsewhere.
#include <exception>
#include <string>

#include "base/Random.h"
#include "flow/features/FunctionMgr.h"
#include "flow/features/GameVersionMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "framework/storage/CPlayerPrefs.h"
#include "platform/Preferences.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {
namespace {

using TesselFramework::DateHelper;
using TesselFramework::Log;

float Draw() {
  return base::Random::Global().Value();
}

void Report(const std::string& eventName) {
  EventReportMgr::S().ReportEvent(eventName);
}

// Below `cut` group 0 (with the first event), else 1 (with the second).
int32_t DrawTwo(float cut, const char* oldEvent, const char* newEvent) {
  const int32_t group = Draw() < cut ? 0 : 1;
  Report(group == 0 ? oldEvent : newEvent);
  return group;
}

// A stored date text; the current time when it does not read as a date.
base::DateTime ReadDate(const std::string& text) {
  return base::DateTime::Parse(text).value_or(base::DateTime::Now());
}

Model::ThemeConfig OldDcTheme(int32_t id, const char* background, int32_t color) {
  Model::ThemeConfig theme;
  theme.id = id;
  theme.background = background;
  theme.color = color;
  theme.wordListColor = 0;
  return theme;
}

}  // namespace

// The upgrade runs first because it can fill in a missing install time, which both the new-day
// report and the day 2 check read. The two group events go out before it, on every call, with the
// groups as they stood on entry.
void GameVersionMgr::HandleOldUser(GameData& d, bool upgrade) {
  Log::Log_Game("old user");
  Report("TEST_WordListOu_" + std::to_string(d.wordTestGroup));
  Report("TEST_FixedBoardOu_" + std::to_string(d.fixBoardGroup));
  if (upgrade) {
    try {
      HandleOldUserUpgrade(d);
    } catch (const std::exception& e) {
      Log::ErrorLog_FrameWork(std::string("handle old upgrade error:") + e.what());
      FirebaseMgr::S().LogException(e);
    }
  }
  if (!GameUtility::IsToday(lastOpenDateTime)) ReportNewDay(d);
  // Compares calendar dates, not a span of 24 hours: an install at 23:50 on the 1st counts as day
  // 2 from 00:00 on the 2nd.
  if (d.GetInstallTime().Date().AddDays(1) == base::DateTime::Today()) {
    ReportMilestone("day_2_open");
  }
}

// Needs lastOpenDateTime to still hold the previous opening. The day refresh and AddOpenDays come
// before the figures are read, so the event carries the usage record as updated for today.
void GameVersionMgr::ReportNewDay(GameData& d) {
  isNewDay = true;
  Log::Log_Game("new day:last open=" + lastOpenDateTime.ToString() +
                ",today=" + FlowHost::Current().ServerTime().ToString());
  SaveDataMgr& records = SaveDataMgr::S();
  records.RefreshDataByDay();
  ForAnalyseData& usage = records.GetAnalyseData();
  usage.AddOpenDays();
  static const char* const kCounters[] = {
      "days7_levels", "days7_reward_ad_prepare", "days7_reward_ad_show", "days7_search",
      "days7_hint",   "days7_shuffle",           "days7_tips",           "days7_coins"};
  std::vector<FlowHost::EventParameter> parameters;
  for (int32_t id = 1; id <= 8; ++id) {
    int32_t days = 0;
    // Ids start at 1 and the names at index 0, so id 1 goes out as days7_levels and id 8 as
    // days7_coins; the names must stay in the order of the ids. The days output is not sent.
    parameters.emplace_back(kCounters[id - 1], usage.Get7DaysCount(id, days));
  }
  const int32_t lifeCycleDays = (base::DateTime::Today() - d.GetInstallTime().Date()).Days();
  parameters.emplace_back("lifecycle_days", lifeCycleDays);
  parameters.emplace_back("activity_days", usage.openDays);
  FlowHost::Current().ReportEvent("user_label", parameters);
}

void GameVersionMgr::HandleOldUserUpgrade(GameData& d) {
  FlowHost& host = FlowHost::Current();
  Log::Log_Game("old user upgrade");
  // The data move has its own try block so that a failure there is reported without stopping the
  // group assignments that follow.
  try {
    MoveOldUserData(d);
  } catch (const std::exception& e) {
    Report("old_user_data_error");
    Log::e(std::string("handle old user error:") + e.what());
  }
  if (d.ou_coinRewardPosGroup2 < 0) d.Set_ou_coinRewardPosGroup2(1);
  if (d.ou_rewShowTestGroup < 0) {
    // Here the cut itself belongs to group 0, unlike in DrawTwo, where a draw equal to the cut
    // gives group 1.
    const int32_t group = Draw() <= 0.7f ? 0 : 1;
    Report(group == 0 ? "TEST_RewShowou_OLD" : "TEST_RewShowou_NEW");
    d.Set_ou_rewShowTestGroup(group);
  }
  TournamentHost::Current().UpNewTour();
  if (d.coinVaultTestGroup > 0 && (host.IsPt() || host.IsEn())) d.SetCoinValueGroup(2);
  NativeHost::Current().ClearNativeProperty("only_20");
  NativeHost::Current().ClearNativeProperty("only_12_and_20");
  // The first check that holds wins. The first two branches draw once, guarded by < 0; the other
  // two put the player in group 1 on every upgrade.
  if (host.IsFr()) {
    if (d.testFrOldLevelGroup < 0) {
      d.SetFrOldUserLevelTestGroup(
          DrawTwo(0.8f, "TEST_WordListOldUser_Fr_Old", "TEST_WordListOldUser_Fr_New"));
    }
  } else if (host.IsIn()) {
    if (d.testInOldLevelGroup < 0) {
      d.SetInOldUserLevelTestGroup(
          DrawTwo(0.8f, "TEST_WordListOldUser_In_Old", "TEST_WordListOldUser_In_New"));
    }
  } else if (host.IsEs()) {
    d.SetEsOldUserLevelTestGroup(1);
  } else if (host.IsPt()) {
    d.SetPtOldUserLevelTestGroup(1);
  }
  // All four fields must leave the player free. A suitForAgeGroup2 of 0 already keeps the player
  // out, while 0 in testSuitForAgingGroup or homeUIAndAnimTestGroup does not.
  if (d.oldUserSuitForAgeGroup < 0 && d.testSuitForAgingGroup <= 0 &&
      d.homeUIAndAnimTestGroup <= 0 && d.suitForAgeGroup2 < 0) {
    d.SetOldUserForAgeGroup(
        DrawTwo(0.7f, "TEST_olduser_suit_for_aging_OLD", "TEST_olduser_suit_for_aging_NEW"));
  }
  if (d.ouCoinRewardGroup == 0 && d.ouCoinRewardNewGroup < 0) {
    static const char* const kEvents[] = {"TEST_OU_coin_reward1_OLD", "TEST_OU_coin_reward1_NEW1",
                                          "TEST_OU_coin_reward1_NEW2"};
    const float v = Draw();
    // The split is a half, a quarter and a quarter: 0.49 gives 0, 0.5 gives 1 and 0.75 gives 2.
    const int32_t group = v < 0.5f ? 0 : v < 0.75f ? 1 : 2;
    Report(kEvents[group]);
    d.SetOUCoinRewardNewGroup(group);
  }
  if (!FunctionMgr::S().IsFunctionUnlock(FunctionMgr::FunctionEnum::Hangman)) {
    // These fields are assigned directly rather than through a setter, so the record has to be
    // marked dirty by hand.
    d.hangmanTestGroup = 0;
    d.ou_hangmanTestGroup = 0;
    d.SetDataDirty();
  }
}

void GameVersionMgr::MoveOldUserData(GameData& d) {
  SaveDataMgr& records = SaveDataMgr::S();
  SaveProgressData& level = records.GetLevelData();
  // Copies only into a level record that has no progress yet, so a later upgrade cannot overwrite
  // newer progress with the old values.
  if (!level.saveLevelProgress && d.saveLevelProgress) {
    level.currentTheme = d.currentTheme;
    level.unlockLevel = d.unlockLevel;
    level.saveLevelProgress = d.saveLevelProgress;
    level.findExtraWordCount = d.findExtraWordCount;
    level.useExtraWordCount = d.useExtraWordCount;
    level.SetDataDirty();
    Log::i("copy level:" + std::to_string(d.unlockLevel));
  }
  if (d.installTimeStamp == -1) FillInstallTime(d);

  DCData& challenge = records.GetDcData();
  // Old ids 8 and 9 become the full themes 202208 and 202209; other ids add nothing. The list is
  // cleared only after this loop has read it, and clearing it keeps the next upgrade from adding
  // the themes again.
  for (int32_t id : challenge.rewardThemes) {
    if (id == 8) challenge.AddDcRewardTheme(OldDcTheme(202208, "bg_aurora", 2));
    if (id == 9) challenge.AddDcRewardTheme(OldDcTheme(202209, "bg_harvest", 1));
  }
  if (!challenge.rewardThemes.empty()) {
    challenge.rewardThemes.clear();
    challenge.SetDataDirty();
  }
}

// Tries the sources in a fixed order and stops at the first one present: the first_open_time text,
// the game_install_time number, the record's own installTime text, then the current time. A text
// that is present but unreadable gives the current time and still ends the search.
void GameVersionMgr::FillInstallTime(GameData& d) {
  const std::string firstOpen = platform::Preferences::S().GetString("first_open_time");
  if (!firstOpen.empty()) {
    const base::DateTime date = ReadDate(firstOpen);
    d.SetInstallTime(DateHelper::GetTimeStampMil(date));
    Log::i("old user:copy first open time=" + date.ToString());
    return;
  }
  const int64_t prefInstall = Utility::CPlayerPrefs::GetLong("game_install_time", 0);
  // 0 is the default asked for when the entry is missing. A positive number is stored as it is, so
  // it must already be in the unit that SetInstallTime takes.
  if (prefInstall > 0) {
    d.SetInstallTime(prefInstall);
    Log::i("old user:copy pref first install time=" + d.GetInstallTime().ToString());
    return;
  }
  if (!d.installTime || d.installTime->empty()) {
    const base::DateTime now = base::DateTime::Now();
    d.SetInstallTime(DateHelper::GetTimeStampMil(now));
    Log::i("old user:set first install time=" + now.ToString());
    return;
  }
  const base::DateTime date = ReadDate(*d.installTime);
  d.SetInstallTime(DateHelper::GetTimeStampMil(date));
  Log::i("old user:copy save first install time=" + date.ToString());
}

}  // namespace MainGame
