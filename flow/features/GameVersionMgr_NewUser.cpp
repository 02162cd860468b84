// GameVersionMgr: the new-player pass and its groups, in drawing order.
#include <string>

#include "base/Random.h"
#include "flow/features/GameVersionMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

// Each call takes the next value of the shared generator, so the order of the draws decides which
// test gets which value; the cuts below treat it as a fraction from 0 to 1.
float Draw() {
  return base::Random::Global().Value();
}

void Report(const std::string& eventName) {
  EventReportMgr::S().ReportEvent(eventName);
}

// The three interstitial-rule groups share their event names.
int32_t DrawInterRule(float low, float high) {
  static const char* const kEvents[] = {"TEST_inter_rule_OLD", "TEST_inter_rule_NEW1",
                                        "TEST_inter_rule_NEW2"};
  const float v = Draw();
  // Both limits belong to the lower group. With 0.6 and 0.8, a draw of 0.6 gives group 0, 0.7
  // gives 1 and 0.85 gives 2; the group is also the index of its event in kEvents.
  const int32_t group = v <= low ? 0 : v <= high ? 1 : 2;
  Report(kEvents[group]);
  return group;
}

// Quarters: below 0.25 group 1, below 0.5 group 2, below 0.75 group 3, else 4.
int32_t DrawQuarter() {
  const float v = Draw();
  return v < 0.25f ? 1 : v < 0.5f ? 2 : v < 0.75f ? 3 : 4;
}

// Below `cut` group 0 (with the first event), else 1 (with the second).
int32_t DrawTwo(float cut, const char* oldEvent, const char* newEvent) {
  const int32_t group = Draw() < cut ? 0 : 1;
  Report(group == 0 ? oldEvent : newEvent);
  return group;
}

}  // namespace

// A negative group means not assigned yet, so the tests guarded by < 0 keep a value the record
// already holds and do not report again; the unguarded ones are written on each call where their
// language check, if they have one, holds.
void GameVersionMgr::HandleNewUser(GameData& d) {
  FlowHost& host = FlowHost::Current();
  TesselFramework::Log::i("new user");
  d.SetInstallTime(TesselFramework::DateHelper::GetTimeStampMil(host.ServerTime()));
  // The install time above follows the server time and is set on each call; the first install time
  // comes from DateTime::Now and is written only while it still holds MinValue.
  if (d.firstInstallTime == base::DateTime::MinValue())
    d.SetFirstInstallTime(base::DateTime::Now());
  const char* language = EnumMemberName(host.CurrentLanguage());
  EventReportMgr::S().ReportEvent("first_open_language", "language", language ? language : "");

  if (d.coinRewardPosGroup2 < 0) d.Set_coinRewardPosGroup2(1);
  if (d.bgmOpenGroup < 0) d.Set_bgmOpenGroup(1);
  if ((host.CheckIsBrazil() || host.CheckIsMexico() || host.CheckIsIndonesia()) &&
      d.interRuleTestGroup < 0) {
    d.Set_interRuleTestGroup(DrawInterRule(0.6f, 0.8f));
  }
  if (d.inHotInterTestGroup < 0) d.Set_inHotInterTestGroup(1);
  // America has its own field and cuts: up to 0.3 gives group 0, up to 0.65 group 1, above that 2.
  if (host.CheckIsAmerica() && d.interRuleTestGroup_us < 0) {
    d.Set_interRuleTestGroup_us(DrawInterRule(0.3f, 0.65f));
  }
  d.SetWordTestGroup(DrawQuarter());
  TesselFramework::Log::i("word ab:" + std::to_string(d.wordTestGroup));
  d.SetCoinValueGroup(1);
  // When none of these checks holds, the stored group stays as it was.
  if (host.IsEs() || host.IsPt() || host.IsEn() || host.IsFr()) {
    d.SetShowDcTimeTestGroup(1);
  } else if (host.IsIn()) {
    d.SetShowDcTimeTestGroup(0);
  }
  d.SetProfileLeadBoardGroup(1);
  d.SetBgSelectCountShow();
  d.SetDailyLtvGroup(1);
  d.SetCoinVaultTestGroup(0);
  if (host.IsIn()) d.SetOfflineNoPlayCroup(1);
  if (host.IsMs()) {
    d.SetMsWordListTestGroup(
        DrawTwo(0.5f, "TEST_WordList_Local_Ms_OLD2", "TEST_WordList_Local_Ms_NEW2"));
  }
  if (host.IsDe()) d.SetBettaDEGroup(DrawTwo(0.5f, "TEST_BettaDE_OLD", "TEST_BettaDE_NEW"));
  d.SetDcPlayOldDayTestGroup(1);
  d.SetHomeUIAndAnimTestGroup(1);
  if (d.suitForAgeGroup2 < 0) d.SetSuitForAgeGroup2(1);
  if (host.IsBg() && d.bgLevelTestGroup < 0) {
    d.SetBgLevelTestGroup(DrawTwo(0.5f, "TEST_NewWordListBG_OLD", "TEST_NewWordListBG_NEW"));
  }
  if (host.IsEsEs()) d.SetEsesLevelTest1Group(1);
  if (d.boardCreateTestGroup < 0) d.SetBoardCreateTestGroup(1);
  if (host.IsFr() && d.frLocalWordTestGroup < 0) {
    d.SetFrWordTestGroup(DrawTwo(0.7f, "TEST_WordListLocal_Fr2_OLD", "TEST_WordListLocal_Fr2_NEW"));
  }
  d.SetTrLevelTestGroup(1);
  d.SetNotiClearTestGroup(1);
  // The same choice is written as a native property, so a change of the group above has to be made
  // here too.
  NativeHost::Current().SaveNativeProperty("noti_test_clear", "1");
  d.SetTestDictionaryGroup(1);
  d.SetActivityUnlock();
  if (d.fixBoardGroup < 0) {
    d.SetFixBoardGroup(DrawQuarter());
    // The name is built from the stored group after the draw, so a draw of 0.6 reports
    // TEST_FixedBoard_3.
    Report("TEST_FixedBoard_" + std::to_string(d.fixBoardGroup));
  }
  if (d.backKeyGroup < 0) d.SetBackKey(1);

  if (GameUtility::IsTestBgmClose()) host.SetMusicEnable(false);
}

}  // namespace MainGame
