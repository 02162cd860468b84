/*
 * Adds a pop-in and a shrink-out animation around a panel's open and close. Both set m_IsAnim and
 * the shared BackMgr pause, and each way out of an animation has to clear the two together. The
 * final close goes through the page's request to the panel.
 */
#include "presentation/panels/BaseDialogPanel.h"

#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIID.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {

void BaseDialogPanel::OnPanelOpen(const PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  OpenDependPanel(EngineUI::MaskPanel, -1);
  if (showAnim) OnShow();
}

void BaseDialogPanel::OnShow() {
  BackMgr::S().isPause = true;
  m_IsAnim = true;
  m_Tween.Kill();
  engine::Ref<BaseDialogPanel> self = this;
  m_Tween = GlideHelper::DoPopAnim(animRoot.get(), true, kOpenSeconds, [self] {
    BaseDialogPanel* dialog = self.get();
    if (!dialog) return;
    dialog->m_IsAnim = false;
    // Taken out before the call, so it runs once and can register a successor.
    std::function<void()> action = std::move(dialog->m_OpenAnimFinish);
    dialog->m_OpenAnimFinish = nullptr;
    if (action) action();
    BackMgr::S().isPause = false;
  });
  // Without a content node there is nothing to animate: the dialog is ready at once.
  if (!m_Tween) {
    m_IsAnim = false;
    BackMgr::S().isPause = false;
  }
}

void BaseDialogPanel::CloseSelfPanel() {
  if (m_IsAnim) return;
  // On this path the close-start action is not run.
  if (!showAnim || !animRoot.get()) {
    DoClose();
    return;
  }
  BackMgr::S().isPause = true;
  std::function<void()> start = std::move(m_OnCloseAnimStartAction);
  m_OnCloseAnimStartAction = nullptr;
  if (start) start();
  m_IsAnim = true;
  engine::Ref<BaseDialogPanel> self = this;
  m_Tween = GlideHelper::DoScale(animRoot.get(), 0, kCloseSeconds).OnComplete([self] {
    if (BaseDialogPanel* dialog = self.get()) dialog->DoClose();
  });
}

void BaseDialogPanel::DoClose() {
  m_IsAnim = false;
  BackMgr::S().isPause = false;
  // The qualified name matters: the dialog's own CloseSelfPanel would start the shrink again
  // instead of closing.
  AbstractPage::CloseSelfPanel();
}

void BaseDialogPanel::EndAnimation() {
  // The pause flag is shared, so a dialog that is not animating must leave another's pause alone.
  if (!m_IsAnim) return;
  m_Tween.Kill();
  m_IsAnim = false;
  BackMgr::S().isPause = false;
}

void BaseDialogPanel::OnClose() {
  // Closed from outside while animating: no tween may run on, and the back key must work again.
  EndAnimation();
  m_OpenAnimFinish = nullptr;
}

}  // namespace TesselFramework
