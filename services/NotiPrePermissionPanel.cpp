/*
 * Runs a two-answer prompt in two stages: a button handler reports the choice and closes the
 * panel, and the close action registered at opening does what both answers share. The banner
 * hidden in OnPanelOpen is shown again in OnClosed, so those two steps must stay paired. The
 * buttons of both layouts lead to the same two handlers, so the click code never asks which layout
 * is visible.
 */
#include "services/NotiPrePermissionPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "services/EventReportMgr.h"
#include "services/NotificationHost.h"
#include "services/NotificationMgr.h"

namespace SdkAdapter {

void NotiPrePermissionPanel::DescribeView(engine::ViewFields<NotiPrePermissionPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&NotiPrePermissionPanel::obj1>("+obj1");
  v.Bind<&NotiPrePermissionPanel::gift1>("+obj1/+gift1");
  v.Bind<&NotiPrePermissionPanel::noBtn1>("+obj1/btns/+noBtn1")
      .OnClick<&NotiPrePermissionPanel::OnClickNo>();
  v.Bind<&NotiPrePermissionPanel::yesBtn1>("+obj1/btns/+yesBtn1")
      .OnClick<&NotiPrePermissionPanel::OnClickYes>();
  v.Bind<&NotiPrePermissionPanel::obj2>("+obj2");
  v.Bind<&NotiPrePermissionPanel::gift2>("+obj2/+gift2");
  v.Bind<&NotiPrePermissionPanel::noBtn2>("+obj2/btns/+noBtn2")
      .OnClick<&NotiPrePermissionPanel::OnClickNo>();
  v.Bind<&NotiPrePermissionPanel::yesBtn2>("+obj2/btns/+yesBtn2")
      .OnClick<&NotiPrePermissionPanel::OnClickYes>();
}

void NotiPrePermissionPanel::OnPanelOpen(const TesselFramework::PanelArgs&) {
  if (obj1) obj1->SetActive(false);
  if (obj2) obj2->SetActive(true);
  bottom = true;
  if (gift1) gift1->SetActive(false);
  if (gift2) gift2->SetActive(false);
  if (bottom) NotificationHost::Current().HideBanner();
  // The action holds a Ref instead of a bare pointer and tests it when it runs, so a panel that is
  // already gone is not touched.
  RegisterCloseAction([self = engine::Ref<NotiPrePermissionPanel>(this)] {
    if (NotiPrePermissionPanel* panel = self.get()) panel->OnClosed();
  });
}

void NotiPrePermissionPanel::OnClickYes() {
  MainGame::EventReportMgr::S().ReportEvent("Pre_push_click_yes", "activity_days",
                                            NotificationHost::Current().OpenDays());
  CloseSelfPanel();
  NotificationMgr::S().RequestPermission();
}

// Refusing leaves the game's notification switch as it is. The prompt is barred only by a flag in
// memory, so a No on day 3 still allows it on day 7 in a later run.
void NotiPrePermissionPanel::OnClickNo() {
  MainGame::EventReportMgr::S().ReportEvent("Pre_push_click_no", "activity_days",
                                            NotificationHost::Current().OpenDays());
  CloseSelfPanel();
}

void NotiPrePermissionPanel::OnClosed() {
  TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::OnActivityPopFinish);
  NotificationHost::Current().ShowBanner();
}

}  // namespace SdkAdapter
