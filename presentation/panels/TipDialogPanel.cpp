#include "presentation/panels/TipDialogPanel.h"

#include <cmath>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/ChildBinding.h"
#include "presentation/tweens/VibrationMgr.h"
#include "presentation/widgets/Buttons.h"

namespace TesselFramework {

std::string TipDialogPanel::ArgText(const EventArgs& args) {
  if (args.empty()) return "";
  const std::any& a = args[0];
  if (const auto* s = std::any_cast<std::string>(&a)) return *s;
  if (const auto* c = std::any_cast<const char*>(&a)) return *c ? *c : "";
  if (const auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&a)) return std::to_string(*l);
  if (const auto* d = std::any_cast<double>(&a)) {
    if (std::floor(*d) == *d && std::abs(*d) < 1e15)
      return std::to_string(static_cast<int64_t>(*d));
    return std::to_string(*d);
  }
  if (const auto* b = std::any_cast<bool>(&a)) return *b ? "True" : "False";
  return "";
}

void TipDialogPanel::AutoUIInit() {
  engine::GameObject* go = gameObject();
  bgBtn = BindChild<engine::Button>(go, "+bgBtn");
  desc = BindChild<MyText>(go, "bg/+desc");
  okBtn_Button = BindChild<engine::Button>(go, "bg/+okBtn");
  okBtn_UIClickSoundComponent = BindChild<UIClickSoundComponent>(go, "bg/+okBtn");
  okBtn_LayoutElement = BindChild<engine::LayoutElement>(go, "bg/+okBtn");
  okBtn_VibrationComponent = BindChild<VibrationComponent>(go, "bg/+okBtn");
  closeBtn_Button = BindChild<engine::Button>(go, "bg/+closeBtn");
  closeBtn_UIClickSoundComponent = BindChild<UIClickSoundComponent>(go, "bg/+closeBtn");
  closeBtn_LayoutElement = BindChild<engine::LayoutElement>(go, "bg/+closeBtn");
  closeBtn_VibrationComponent = BindChild<VibrationComponent>(go, "bg/+closeBtn");
}

void TipDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  for (engine::Button* b : {closeBtn_Button.get(), bgBtn.get(), okBtn_Button.get()}) {
    if (b) b->onClick().AddListener({this, &TipDialogPanel::OnCloseClick});
  }
  BackMgr::S().AddBackCall(gameObject(), [self = engine::Ref<TipDialogPanel>(this)] {
    if (TipDialogPanel* dialog = self.get()) dialog->CloseSelfPanel();
  });
}

void TipDialogPanel::OnPanelOpen(const EventArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  MyText* text = desc.get();
  if (!text) return;
  // The template's key is the body when the opener gives no message; a message given is shown
  // as it is, and no later language switch translates it away.
  if (m_DefaultKey.empty()) m_DefaultKey = text->key;
  const std::string message = ArgText(args);
  if (message.empty()) {
    text->SetKeyValue(m_DefaultKey, {});
  } else {
    text->key.clear();
    text->set_text(message);
  }
}

}  // namespace TesselFramework
