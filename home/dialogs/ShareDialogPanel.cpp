/*
 * Fills the share text on opening and pairs each button with an analytics event: the event is
 * reported first, then the share action runs or the dialog closes. OnUIInit routes the back key
 * through the same handler as the close button, so both ways out are counted alike.
 */
#include "home/dialogs/ShareDialogPanel.h"

#include <string>

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void ShareDialogPanel::DescribeView(engine::ViewFields<ShareDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&ShareDialogPanel::animRoot>("bg");
  v.Bind<&ShareDialogPanel::shareDesText>("bg/+shareDesText");
  v.Bind<&ShareDialogPanel::shareBtn>("bg/+shareBtn").OnClick<&ShareDialogPanel::OnClickShare>();
  v.Bind<&ShareDialogPanel::closeBtn>("bg/+closeBtn").OnClick<&ShareDialogPanel::OnClickClose>();
  v.Bind<&ShareDialogPanel::coinObj>("bg/+shareBtn/+coinObj");
  v.Bind<&ShareDialogPanel::coinText>("bg/+shareBtn/+coinObj/+coinText");
}

int ShareDialogPanel::DrawPercent() {
  // Range leaves out its upper bound, so 91 is passed to make 90 reachable.
  return base::Random::Global().Range(kMinPercent, kMaxPercent + 1);
}

void ShareDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The callback holds a Ref and tests it, so a back call that arrives after the dialog is gone
  // does nothing.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<ShareDialogPanel>(this)] {
                                              if (ShareDialogPanel* dialog = self.get())
                                                dialog->OnClickClose();
                                            });
}

void ShareDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  EventReportMgr::S().ReportEvent("share_popup_show");
  RefreshShareText();
}

void ShareDialogPanel::RefreshShareText() {
  engine::Text* text = shareDesText.get();
  if (!text) return;
  // The values are passed in order, words first and percentage second; each call draws again, so a
  // second refresh may show another number.
  text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
      "share_des_text",
      {std::to_string(GameMgr::S().currentFinishLevelWordsCount), std::to_string(DrawPercent())}));
}

void ShareDialogPanel::OnClickShare() {
  EventReportMgr::S().ReportEvent("click_popup_share");
  GameUtility::DoShare();
}

void ShareDialogPanel::OnClickClose() {
  EventReportMgr::S().ReportEvent("turn_off_share_popup");
  CloseSelfPanel();
}

}  // namespace MainGame
