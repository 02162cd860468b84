/*
 * Chooses between starting today's level and opening the calendar. Enter gathers the month, today
 * and the unfinished day, Decide picks from these values alone, and Enter carries the choice out.
 */
#include "modes/dailychallenge/DcEntry.h"

#include "base/DateTime.h"
#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/panels/UIMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

DcEntry::Decision DcEntry::Decide(int unfinished, int today, bool pastDaysGroup) {
  if (unfinished <= 0) return {false, today};
  if (unfinished == today) return {true, today};
  // With today 12 and day 9 unfinished, the calendar opens on 9 in the past-days group, else on
  // 12.
  return {false, pastDaysGroup ? unfinished : today};
}

bool DcEntry::Enter() {
  const std::string month = DCConfigMgr::nowYearMonth();
  const int today = base::DateTime::Now().Day();
  const int unfinished = SaveDataMgr::S().GetDcData().GetUnFinishDay();
  // Sent before the decision with the raw value, so `day` is -1 when nothing is left unfinished.
  EventReportMgr::S().ReportEvent("click_DC_enter", {{"month", month}, {"day", unfinished}});
  const Decision decision = Decide(unfinished, today, GameUtility::IsTestDcPlayOldDay());
  if (decision.play) return GameMgr::S().TryToPlayDailyChallenge(month, decision.day);
  if (auto* ui = TesselFramework::UIMgr::S()) {
    ui->OpenDialogPanel<DCRewardDialogPanel>(DCRewardArgs{.yearMonth = month, .day = decision.day});
  }
  // Opening the calendar also returns false, since no level started.
  return false;
}

}  // namespace MainGame
