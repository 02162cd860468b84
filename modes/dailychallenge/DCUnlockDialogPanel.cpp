/*
 * Two dialogs of the daily challenge: one offers today's level, the other explains the mode.
 * DescribeView ties fields and click handlers to template paths, and OnUIInit adds closing on the
 * back key after the base set-up. The click handlers all close their own dialog through
 * CloseSelfPanel; only the try button goes on to start a level.
 */
#include "modes/dailychallenge/DCUnlockDialogPanel.h"

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/screens/LevelPassPanel.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void DCUnlockDialogPanel::DescribeView(engine::ViewFields<DCUnlockDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&DCUnlockDialogPanel::animRoot>("bg");
  v.Bind<&DCUnlockDialogPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&DCUnlockDialogPanel::OnClickClose>();
  v.Bind<&DCUnlockDialogPanel::tryBtn>("bg/+tryBtn").OnClick<&DCUnlockDialogPanel::OnClickTryBtn>();
  v.Bind<&DCUnlockDialogPanel::laterBtn>("bg/+laterBtn")
      .OnClick<&DCUnlockDialogPanel::OnClickLaterBtn>();
}

void DCUnlockDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void DCUnlockDialogPanel::OnClickTryBtn() {
  CloseSelfPanel();
  // The day is read at the tap, not when the dialog opened, so a dialog left open past midnight
  // asks for the new day. When the start returns false, the level-complete screen stays open.
  if (GameMgr::S().TryToPlayDailyChallenge(DCConfigMgr::nowYearMonth(),
                                           base::DateTime::Now().Day())) {
    if (auto* ui = TesselFramework::UIMgr::S()) {
      if (LevelPassPanel* pass = ui->FindPanel<LevelPassPanel>()) ui->ClosePanel(pass);
    }
  }
  // Reported whether or not the level started, so it counts taps, not starts.
  EventReportMgr::S().ReportEvent("click_new_DC_try_now");
}

void DCUnlockDialogPanel::OnClickLaterBtn() {
  CloseSelfPanel();
  EventReportMgr::S().ReportEvent("click_new_DC_later");
}

void DCGuideDialogPanel::DescribeView(engine::ViewFields<DCGuideDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&DCGuideDialogPanel::animRoot>("bg");
  v.Bind<&DCGuideDialogPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&DCGuideDialogPanel::OnClickClose>();
  // Continue shares the close button's handler, so the two behave alike.
  v.Bind<&DCGuideDialogPanel::continueBtn>("bg/+continueBtn")
      .OnClick<&DCGuideDialogPanel::OnClickClose>();
  v.Bind<&DCGuideDialogPanel::text>("bg/+text");
}

void DCGuideDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

// The sound hangs on the close hook, not on the click handler, so it does not depend on which
// button was used.
void DCGuideDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound("fly_trail");
}

}  // namespace MainGame
