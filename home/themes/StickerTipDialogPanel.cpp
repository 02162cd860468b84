/*
 * Wires three buttons to two handlers, one that leads to the daily star tasks and one that just
 * closes the dialog. OnClickGo hands over to OnClickLater when the host has no task screen.
 */
#include "home/themes/StickerTipDialogPanel.h"

#include "engine/ui/Button.h"
#include "home/themes/GameThemePanel.h"
#include "home/themes/ThemePageHost.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

void StickerTipDialogPanel::DescribeView(engine::ViewFields<StickerTipDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&StickerTipDialogPanel::animRoot>("bg");
  v.Bind<&StickerTipDialogPanel::goBtn_Button>("bg/+goBtn")
      .OnClick<&StickerTipDialogPanel::OnClickGo>();
  v.Bind<&StickerTipDialogPanel::laterBtn_Button>("bg/+laterBtn")
      .OnClick<&StickerTipDialogPanel::OnClickLater>();
  v.Bind<&StickerTipDialogPanel::closeBtn_Button>("bg/+closeBtn")
      .OnClick<&StickerTipDialogPanel::OnClickLater>();
}

void StickerTipDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void StickerTipDialogPanel::OnClickGo() {
  ThemePageHost& host = ThemePageHost::Current();
  // Asked before anything is closed, so the theme page is still untouched when the answer is no.
  if (!host.HasDailyTaskStarPanel()) {
    OnClickLater();
    return;
  }
  auto* ui = TesselFramework::UIMgr::S();
  // ClearFrom needs the page object, so it runs before ClosePanel; a null result skips it.
  if (GameThemePanel* page = ui->FindPanel<GameThemePanel>()) page->ClearFrom();
  ui->ClosePanel<GameThemePanel>();
  host.OpenDailyTaskStarPanel();
  CloseSelfPanel();
}

void StickerTipDialogPanel::OnClickLater() {
  CloseSelfPanel();
}

}  // namespace MainGame
