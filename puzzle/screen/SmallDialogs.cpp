#include "puzzle/screen/SmallDialogs.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"

namespace MainGame {

// --- ExtraTipPanel ---

void ExtraTipPanel::OnPanelOpen(const TesselFramework::EventArgs& args) {
  TesselFramework::BackMgr::S().isPause = true;
  LevelScreenHost::Current().SetBonusTipPanelShowed();
  engine::GameObject* target = nullptr;
  if (!args.empty()) {
    if (const auto* go = std::any_cast<engine::GameObject*>(&args[0])) target = *go;
  }
  if (!target) {
    CloseSelfPanel();
    return;
  }
  m_TargetGameObj = engine::Ref<engine::GameObject>(target);
  engine::Transform* parent = target->transform()->parent();
  m_Parent = engine::Ref<engine::Transform>(parent);
  if (parent) {
    if (auto* row = parent->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) {
      m_ParentLayout = engine::Ref<engine::HorizontalLayoutGroup>(row);
      row->set_enabled(false);
    }
  }
  target->transform()->SetParent(transform(), true);
  if (auto* button = target->GetComponent<engine::Button>()) {
    m_Btn = engine::Ref<engine::Button>(button);
    button->onClick().AddListener({this, &ExtraTipPanel::OnTargetClick});
  }
  const engine::Vector3 p = target->transform()->localPosition();
  if (arrowTran) arrowTran->set_localPosition({p.x, p.y + 200, p.z});
  if (text && arrowTran) {
    const engine::Vector3 t = text->localPosition();
    text->set_localPosition({t.x, arrowTran->localPosition().y + 300, t.z});
  }
}

void ExtraTipPanel::OnClose() {
  if (engine::Button* button = m_Btn.get()) {
    button->onClick().RemoveListener({this, &ExtraTipPanel::OnTargetClick});
    if (engine::GameObject* target = m_TargetGameObj.get(); target && m_Parent) {
      target->transform()->SetParent(m_Parent.get(), true);
      target->transform()->SetAsFirstSibling();
    }
  }
  if (m_ParentLayout) m_ParentLayout->set_enabled(true);
  m_Btn.reset();
  m_TargetGameObj.reset();
  m_ParentLayout.reset();
  m_Parent.reset();
  TesselFramework::BackMgr::S().isPause = false;
}

// --- MessageTipPanel ---

MessageTipPlacement MessageTipPanel::Place(float arrowY, float dy) {
  MessageTipPlacement p;
  if (arrowY < 0) {
    p.isUp = false;
    p.pivot = {0.5f, 0};
    p.arrowScaleY = 1;
    p.arrowShiftY = -dy + 20;
    p.bubbleShiftY = -dy + 17;
  } else {
    p.isUp = true;
    p.pivot = {0.5f, 1};
    p.arrowScaleY = -1;
    p.arrowShiftY = dy - 20;
    p.bubbleShiftY = dy - 25;
  }
  return p;
}

void MessageTipPanel::AutoUIInit() {
  engine::Transform* root = gameObject()->transform();
  if (engine::Transform* a = root->Find("bg/center/arrow"))
    _arrow = engine::Ref<engine::RectTransform>(a->gameObject()->rectTransform());
  if (engine::Transform* c = root->Find("bg/center/content")) {
    _content = engine::Ref<engine::RectTransform>(c->gameObject()->rectTransform());
    if (engine::Transform* d = c->Find("desc"))
      _desc = engine::Ref<engine::Text>(d->gameObject()->GetComponent<engine::Text>());
  }
}

void MessageTipPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  if (closeBtn) closeBtn->onClick().AddListener({this, &MessageTipPanel::OnCloseClick});
}

void MessageTipPanel::OnPanelOpen(const TesselFramework::EventArgs& args) {
  if (args.size() < 2) {
    TesselFramework::Log::Log_Game("MessageTipPanel 界面参数不匹配");
    CloseSelfPanel();
    return;
  }
  const auto* desc = std::any_cast<std::string>(&args[1]);
  if (!desc) {
    TesselFramework::Log::Log_Game("MessageTipPanel 描述传参错误");
    CloseSelfPanel();
    return;
  }
  auto number = [&](size_t i) -> float {
    if (args.size() <= i) return 0;
    if (const auto* f = std::any_cast<float>(&args[i])) return *f;
    if (const auto* d = std::any_cast<double>(&args[i])) return static_cast<float>(*d);
    if (const auto* n = std::any_cast<int32_t>(&args[i])) return static_cast<float>(*n);
    return 0;
  };
  const float dx = number(2);
  const float dy = number(3);
  engine::Vector3 target = transform()->position();
  if (const auto* t = std::any_cast<engine::Transform*>(&args[0]); t && *t)
    target = (*t)->position();
  if (_arrow) {
    _arrow->set_position(target);
    MessageTipPlacement p = Place(_arrow->localPosition().y, dy);
    _isUp = p.isUp;
    if (_content) {
      _content->set_anchorMin(p.pivot);
      _content->set_anchorMax(p.pivot);
      _content->set_pivot(p.pivot);
    }
    _arrow->set_localScale({1, p.arrowScaleY, 1});
    const engine::Vector3 a = _arrow->localPosition();
    _arrow->set_localPosition({a.x + dx, a.y + p.arrowShiftY, 0});
    if (_content) {
      _content->set_position(target);
      _content->set_localPosition({0, _content->localPosition().y + p.bubbleShiftY, 0});
    }
  }
  if (_desc) _desc->set_text(*desc);
}

// --- SplashUnlockDialogPanel ---

void SplashUnlockDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  if (closeBtn) closeBtn->onClick().AddListener({this, &SplashUnlockDialogPanel::OnClickTryFree});
  if (tryFreeBtn)
    tryFreeBtn->onClick().AddListener({this, &SplashUnlockDialogPanel::OnClickTryFree});
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<SplashUnlockDialogPanel>(this)] {
                                              if (SplashUnlockDialogPanel* d = self.get())
                                                d->CloseSelfPanel();
                                            });
}

void SplashUnlockDialogPanel::OnPanelOpen(const TesselFramework::EventArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  LevelScreenHost& host = LevelScreenHost::Current();
  host.SetSplashUnlocked();
  host.ReportEvent("unlock_lightning", {});
  const std::string words = host.SplashToolTestGroup() == 2 ? "2" : "3";
  if (text)
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("lightning_des", {words}));
}

void SplashUnlockDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->UnlockSplashTool();
  LevelScreenHost::Current().ReportEvent("free_try_lightning", {});
}

}  // namespace MainGame
