/*
 * Fills and places three small popups of the level screen. The first borrows a live object from
 * the screen, hangs it under itself and must hand it back in OnClose. The second only reads its
 * target's position to set a bubble and an arrow. The third records the lightning unlock with the
 * host on opening and unlocks the tool on the screen when it closes.
 */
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

void ExtraTipPanel::DescribeView(engine::ViewFields<ExtraTipPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&ExtraTipPanel::arrowTran>("Arrow");
  v.Bind<&ExtraTipPanel::text>("Text");
}

void ExtraTipPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  // The back key is paused until OnClose. Both this and the host's record come before the target
  // check, so the tip counts as shown even when it closes at once for want of a target.
  TesselFramework::BackMgr::S().isPause = true;
  LevelScreenHost::Current().SetBonusTipPanelShowed();
  engine::GameObject* target = args.As<ExtraTipArgs>(this).target.get();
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
      // The row's layout is switched off before the target leaves it, or the remaining children
      // would close up the gap.
      row->set_enabled(false);
    }
  }
  target->transform()->SetParent(transform(), true);
  if (auto* button = target->GetComponent<engine::Button>()) {
    m_Btn = engine::Ref<engine::Button>(button);
    // OnClose removes this same object and method pair, so the two must stay alike; a listener
    // left behind would call into a closed panel.
    button->onClick().AddListener({this, &ExtraTipPanel::OnTargetClick});
  }
  // Read after the move, so it is in this panel's space. With the target at y -600 the arrow goes
  // to -400 and the text, 300 above the arrow, to -100. The arrow also takes the target's x, while
  // the text keeps its own.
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
      // The old index is not stored: the target returns as the first child of its row, so it has
      // to be one that belongs there.
      target->transform()->SetAsFirstSibling();
    }
  }
  // The layout comes back on only after the target has rejoined the row, so it is laid out with
  // the others.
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

void MessageTipPanel::DescribeView(engine::ViewFields<MessageTipPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&MessageTipPanel::closeBtn>("+closeBtn").OnClick<&MessageTipPanel::OnCloseClick>();
  v.Bind<&MessageTipPanel::_arrow>("bg/center/arrow");
  v.Bind<&MessageTipPanel::_content>("bg/center/content");
  v.Bind<&MessageTipPanel::_desc>("bg/center/content/desc");
}

void MessageTipPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  const auto* open = args.Find<MessageTipArgs>();
  if (!open) {
    TesselFramework::Log::Log_Game("MessageTipPanel 界面参数不匹配");
    CloseSelfPanel();
    return;
  }
  const std::string* desc = &open->desc;
  const float dx = open->dx;
  const float dy = open->dy;
  // Without a live target the tip points at the panel's own position.
  engine::Vector3 target = transform()->position();
  if (engine::Transform* t = open->target.get()) target = t->position();
  if (_arrow) {
    // The world position goes in first, so that the local y read for Place is the target's height
    // in the arrow's parent.
    _arrow->set_position(target);
    MessageTipPlacement p = Place(_arrow->localPosition().y, dy);
    _isUp = p.isUp;
    // Pivot and anchors are set before the bubble is positioned below, because the position
    // applies to the pivot; set afterwards they would shift the bubble.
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
      // Local x is forced to 0, so the bubble stays centred while only the arrow follows the
      // target's x and dx.
      _content->set_localPosition({0, _content->localPosition().y + p.bubbleShiftY, 0});
    }
  }
  if (_desc) _desc->set_text(*desc);
}

// --- SplashUnlockDialogPanel ---

void SplashUnlockDialogPanel::DescribeView(engine::ViewFields<SplashUnlockDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&SplashUnlockDialogPanel::text>("bg/+text");
  // Close and try-free share one handler, so neither button turns the offer down.
  v.Bind<&SplashUnlockDialogPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&SplashUnlockDialogPanel::OnClickTryFree>();
  v.Bind<&SplashUnlockDialogPanel::tryFreeBtn>("bg/+tryFreeBtn")
      .OnClick<&SplashUnlockDialogPanel::OnClickTryFree>();
  v.Bind<&SplashUnlockDialogPanel::animRoot>("bg");
}

void SplashUnlockDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The back call holds a Ref and asks it again when run, since the panel may be gone by then.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<SplashUnlockDialogPanel>(this)] {
                                              if (SplashUnlockDialogPanel* d = self.get())
                                                d->CloseSelfPanel();
                                            });
}

void SplashUnlockDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  LevelScreenHost& host = LevelScreenHost::Current();
  // The unlock is stored on opening, so it holds even if the game ends while the dialog is up.
  host.SetSplashUnlocked();
  host.ReportEvent("unlock_lightning", {});
  // Test group 2 reads "2" in the message; every other group reads "3".
  const std::string words = host.SplashToolTestGroup() == 2 ? "2" : "3";
  if (text)
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("lightning_des", {words}));
}

// The tool is unlocked and the event sent on closing, whichever control closed the dialog. The
// screen may be absent, in which case only the event is sent.
void SplashUnlockDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->UnlockSplashTool();
  LevelScreenHost::Current().ReportEvent("free_try_lightning", {});
}

}  // namespace MainGame
