/*
 * Collects the daily challenge's state into one JSON object for the dump. It joins three sources:
 * the loaded months, the saved record and the calendar dialog if one is found. It only reads them.
 */
#include "modes/dailychallenge/DcStateDump.h"

#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

nlohmann::json DcStateJson() {
  nlohmann::json months = nlohmann::json::array();
  for (const DCNetInfoResult& month : DCConfigMgr::S().dcNetInfoResults())
    months.push_back(month.yearMonth);
  const DCData& dc = SaveDataMgr::S().GetDcData();
  // Stays null when there is no UI manager or no calendar, so the key is present in every dump.
  nlohmann::json calendar = nullptr;
  if (auto* ui = TesselFramework::UIMgr::S()) {
    if (const DCRewardDialogPanel* panel = ui->FindPanel<DCRewardDialogPanel>()) {
      // These are the dialog's live fields, so the two flags show whether a star arrival was under
      // way.
      calendar = {{"month", panel->yearMonth()},
                  {"day", panel->day()},
                  {"starFlying", panel->isStarFlying},
                  {"rewarding", panel->isRewarding}};
    }
  }
  return {{"loadedMonths", months},
          {"finishedDays", dc.finishDays},
          {"claimedRewards", dc.rewards},
          {"levelPassTime", dc.levelPassTime},
          {"calendar", calendar}};
}

}  // namespace MainGame
