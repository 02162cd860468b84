// The go button of an achievement row (the star task rows use their panel's own jump).
#include <algorithm>

#include "base/DateTime.h"
#include "base/Format.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/SocialLogin.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/GardenData.h"
#include "presentation/panels/PanelArgs.h"
#include "puzzle/screen/DialogArgs.h"
#include "services/EventReportMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

// The daily challenge's days of the current month (DCData.DayIsFinished, GetUnFinishDay).
bool DayIsFinished(int32_t day) {
  // The entries are plain day numbers without a month, so the answer holds only for the month the
  // record currently covers.
  const auto& days = SaveDataMgr::S().GetDcData().finishDays;
  return std::find(days.begin(), days.end(), day) != days.end();
}

// Walks back from today and gives the latest open day: on the 10th, with 10 and 9 finished, the
// result is 8. The -1 for a month finished so far is what DcJumpFor tests with its first line.
int32_t GetUnFinishDay() {
  for (int32_t day = base::DateTime::Today().Day(); day >= 1; --day)
    if (!DayIsFinished(day)) return day;
  return -1;
}

void OpenDcRewardDialog(int32_t day) {
  // The dialog gets the current month with the day, so the day must belong to this month.
  GameScreens::OpenDialog("DCRewardDialogPanel",
                          TesselFramework::PanelArgs(
                              DCRewardArgs{.yearMonth = GameUtility::DcYearMonth(), .day = day}));
}

// Today's level of the month's challenge; true when it started.
bool TryToPlayDailyChallenge(int32_t today) {
  return GameMgr::S().TryToPlayDailyChallenge(GameUtility::DcYearMonth(), today);
}

}  // namespace

// Depends on its arguments alone. On the 10th: nothing open gives the dialog of day 10; the 10th
// still open gives 0, which starts the challenge; the 10th finished with the 8th open gives the
// dialog of 8 if old days may be played, else of 10. Since days start at 1, 0 is free to mean
// play.
DailyTaskMgr::DcJump DailyTaskMgr::DcJumpFor(int32_t unfinishedDay, bool todayFinished,
                                             int32_t today, bool playOldDay) {
  if (unfinishedDay <= 0) return {.dialogDay = today};
  if (!todayFinished) return {.dialogDay = 0};
  return {.dialogDay = playOldDay ? unfinishedDay : today};
}

void DailyTaskMgr::GoTo(TaskGotoType taskGotoType) {
  GameScreens::Close("CollectionsPanel");
  // Noted before the jump runs, as the branches below open and close screens themselves. The
  // branches that do not call closeStarPanel leave the star panel open.
  const bool starPanelOpen = GameScreens::IsOpen("DailyTaskStarPanel");
  auto closeStarPanel = [&] {
    if (starPanelOpen) GameScreens::Close("DailyTaskStarPanel");
  };
  const int32_t today = base::DateTime::Today().Day();
  switch (taskGotoType) {
    case TaskGotoType::GamePlay:
      // The level is started first and the star panel closed after it.
      GameMgr::S().StartGameLevel();
      closeStarPanel();
      break;
    case TaskGotoType::DC: {
      const DcJump jump = DcJumpFor(GetUnFinishDay(), DayIsFinished(today), today,
                                    GameUtility::IsTestDcPlayOldDay());
      // The star panel closes only when a level has really started; with the dialog, or a start
      // that fails, the player stays on it.
      if (jump.dialogDay > 0) {
        OpenDcRewardDialog(jump.dialogDay);
      } else if (TryToPlayDailyChallenge(today)) {
        closeStarPanel();
      }
      break;
    }
    case TaskGotoType::Stamp:
      GameScreens::Open("StampPanel");
      break;
    case TaskGotoType::Store:
      StoreEntry::Current().GoToStore();
      break;
    case TaskGotoType::HomeTask:
      // Opens nothing: the target is left in DailyCloseGotoType for whoever handles the panel's
      // closing.
      DailyCloseGotoType = TaskGotoType::HomeTask;
      closeStarPanel();
      break;
    case TaskGotoType::StampEvent:
      GameScreens::Open("StampEventPanel");
      break;
    case TaskGotoType::Theme:
      GameScreens::Open("GameThemePanel");
      break;
    case TaskGotoType::FB:
      // Reported before the login begins, so the click counts whatever the login's outcome.
      EventReportMgr::S().ReportEvent("click_save_popup_sign_in", "level",
                                      GameProgressMgr::S().CurrentLevelNum());
      SocialLogin::LoginFB();
      break;
    case TaskGotoType::Tournament:
      if (TournamentHost::Current().IsTournamentActive()) {
        GameScreens::Open("TournamentPanel");
      } else {
        // The profile's stamp page, opened with [-1, 2].
        Log::Log_Game("task goto AccountStampPanel [-1, 2]");
        GameScreens::Open("AccountStampPanel");
      }
      break;
    case TaskGotoType::Garden:
      // A finished garden and a garden still locked both lead to the tip dialog; the mission panel
      // opens only for one that is unlocked and under way.
      if (SaveDataMgr::S().GetGardenData().isOver ||
          !FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::GardenMission)) {
        GameScreens::Open("GardenTipDialogPanel");
      } else {
        GameScreens::Open("GardenMissionPanel");
      }
      break;
    // None and values without a branch only close the collections panel.
    default:
      break;
  }
}

}  // namespace MainGame
