/*
 * Binds the dialog's template nodes, routes every way of closing it to CloseSelfPanel, and picks
 * the body text on each open. The fields must be bound before OnPanelOpen, which reads desc and
 * remembers the template's key in m_DefaultKey.
 */
#include "presentation/panels/TipDialogPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/Buttons.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

void TipDialogPanel::DescribeView(engine::ViewFields<TipDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&TipDialogPanel::animRoot>("bg");
  v.Bind<&TipDialogPanel::bgBtn>("+bgBtn").OnClick<&TipDialogPanel::OnCloseClick>();
  v.Bind<&TipDialogPanel::desc>("bg/+desc");
  v.Bind<&TipDialogPanel::okBtn_Button>("bg/+okBtn").OnClick<&TipDialogPanel::OnCloseClick>();
  // Several fields name the same node; each takes the component of its own type from it.
  v.Bind<&TipDialogPanel::okBtn_UIClickSoundComponent>("bg/+okBtn");
  v.Bind<&TipDialogPanel::okBtn_LayoutElement>("bg/+okBtn");
  v.Bind<&TipDialogPanel::okBtn_VibrationComponent>("bg/+okBtn");
  v.Bind<&TipDialogPanel::closeBtn_Button>("bg/+closeBtn").OnClick<&TipDialogPanel::OnCloseClick>();
  v.Bind<&TipDialogPanel::closeBtn_UIClickSoundComponent>("bg/+closeBtn");
  v.Bind<&TipDialogPanel::closeBtn_LayoutElement>("bg/+closeBtn");
  v.Bind<&TipDialogPanel::closeBtn_VibrationComponent>("bg/+closeBtn");
}

void TipDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The callback holds a Ref and not a raw pointer, so a call that comes after the dialog is gone
  // does nothing.
  BackMgr::S().AddBackCall(gameObject(), [self = engine::Ref<TipDialogPanel>(this)] {
    if (TipDialogPanel* dialog = self.get()) dialog->CloseSelfPanel();
  });
}

void TipDialogPanel::OnPanelOpen(const PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  MyText* text = desc.get();
  if (!text) return;
  // The template's key is the body when the opener gives no message; a message given is shown
  // as it is, and no later language switch translates it away.
  if (m_DefaultKey.empty()) m_DefaultKey = text->key;
  const std::string& message = args.As<TipArgs>(this).message;
  if (message.empty()) {
    // A reused dialog may have lost its key to an earlier message, so the remembered one is put
    // back: opening with "Hi" clears text->key, and the next open without a message restores it.
    text->SetKeyValue(m_DefaultKey, {});
  } else {
    text->key.clear();
    text->set_text(message);
  }
}

}  // namespace TesselFramework
