/*
 * Shows short messages as pooled copies of a template that move, fade and go back to the pool.
 * ShowFloatMsg finds or opens the panel and hands the text to PlayFloatMessage; ShowMsg then
 * either starts a copy or stacks the message, and Update releases stacked ones later.
 * m_AnimItemCount goes up when a copy starts and down when its fade ends. Update closes the panel
 * on a zero count, so the two steps must stay paired.
 */
#include "presentation/panels/FloatMessagePanel.h"

#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/MonoSingleton.h"
#include "framework/pooling/ScenetPool.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "framework/pooling/UIPoolStrategy.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {

// ----- FloatMessageItem ------------------------------------------------------------------------

void FloatMessageItem::DescribeView(engine::ViewFields<FloatMessageItem>& v) {
  v.Bind<&FloatMessageItem::m_Text>("Text");
  v.Bind<&FloatMessageItem::m_Bg>("");
}

void FloatMessageItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void FloatMessageItem::Awake() {
  // Baseline heights that SetFloatMsg measures growth against, so they must be read before a
  // message resizes the background.
  if (engine::Text* text = m_Text.get()) m_StartTextHeight = text->rectTransform()->rect().height;
  if (engine::RectTransform* bg = m_Bg.get()) m_BgStartHeight = bg->rect().height;
}

void FloatMessageItem::SetFloatMsg(const FloatMsg* msg) {
  if (!msg) return;
  engine::Text* text = m_Text.get();
  if (!text) return;
  text->set_text(msg->message());
  // With a start text height of 30, a background of 50 and a new text needing 54, extra is 24 and
  // the target is 74. A background now 50 high gets 24 added to its size delta; one already 74
  // high gets 0.
  const float extra = text->preferredHeight() - m_StartTextHeight;
  engine::RectTransform* bg = m_Bg.get();
  if (extra > 0 && bg) {
    engine::Vector2 size = bg->sizeDelta();
    // The height the anchors give plus the size delta makes the rectangle's height.
    size.y += (m_BgStartHeight + extra) - bg->rect().height;
    bg->set_sizeDelta(size);
  }
}

// ----- FloatMessagePanel -----------------------------------------------------------------------

void FloatMessagePanel::DescribeView(engine::ViewFields<FloatMessagePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&FloatMessagePanel::m_Formlet>("Item");
  v.Bind<&FloatMessagePanel::m_Root>("Root");
}

double FloatMessagePanel::Now() {
  return engine::Time::realtimeSinceStartup();
}

void FloatMessagePanel::ShowFloatMsg(const std::string& msg) {
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return;
  if (auto* panel = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(EngineUI::FloatMessagePanel))) {
    panel->PlayFloatMessage(msg);
    return;
  }
  // The text is captured by copy, so the callback does not depend on the caller's string still
  // existing.
  mgr->OpenPanel(EngineUI::FloatMessagePanel, [msg](AbstractPanel* opened) {
    if (auto* panel = dynamic_cast<FloatMessagePanel*>(opened)) panel->PlayFloatMessage(msg);
  });
}

void FloatMessagePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  InitFloatMessage();
}

void FloatMessagePanel::InitFloatMessage() {
  // Starting over drops whatever was still waiting.
  m_MsgList = {};
  engine::GameObject* formlet = m_Formlet.get();
  if (ScenetPoolMgr* pools = ScenetPoolMgr::S(); pools && formlet) {
    m_ScenetPool = pools->CreatePool("FloatMessagePool", formlet, -1, 5, &UIPoolStrategy::S());
    formlet->SetActive(false);
    if (auto* text = formlet->GetComponentInChildren<engine::Text>(true))
      m_InitColor = text->color();
  }
  m_IsInit = true;
}

void FloatMessagePanel::OnPanelOpen(const PanelArgs& args) {
  if (const auto* notice = args.Find<FloatMessageArgs>()) PlayFloatMessage(notice->text);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
  if (MonoSingleton::isApplicationQuit()) return;
  ShowMsg(FloatMsg(msg), true);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg, engine::Vector3 from,
                                         engine::Vector3 to) {
  (void)from;
  (void)to;
  PlayFloatMessage(msg);
}

bool FloatMessagePanel::CheckIsShowAble() const {
  // The comparison is strict. With a gap of 0.1, a message 0.05 s after the last one waits and one
  // 0.2 s after it passes. The very low initial m_LastSendTime lets the first one through.
  return Now() - m_LastSendTime > m_SendOffsetTime;
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msgVo, bool check) {
  if (!m_IsInit) InitFloatMessage();
  // Update passes check as false because it has tested the gap itself just before.
  if (check && !CheckIsShowAble()) {
    m_MsgList.push(msgVo);
    return;
  }
  engine::GameObject* copy = m_ScenetPool ? m_ScenetPool->Allocate() : nullptr;
  // Without a copy the message is dropped, and neither the count nor the last send time changes.
  if (!copy) return;
  copy->SetActive(true);
  ++m_AnimItemCount;
  if (auto* item = copy->GetComponentInChildren<FloatMessageItem>(true)) item->SetFloatMsg(&msgVo);
  copy->transform()->SetParent(m_Root.get(), true);
  // Set after the parenting, since the start position is local to m_Root.
  copy->transform()->set_localPosition(m_StartPos);
  auto* image = copy->GetComponentInChildren<engine::Image>(true);
  auto* text = copy->GetComponentInChildren<engine::Text>(true);
  if (image) engine::TweenFade(image, 1, 0.05f).SetUpdate(true);
  // The previous use of this copy faded its text to 0, so the template's colour is put back.
  if (text) text->set_color(m_InitColor);
  // The callbacks run later, when the panel or the copy may already be destroyed, so they hold
  // Refs and test each one before use.
  engine::Ref<FloatMessagePanel> self = this;
  engine::Ref<engine::GameObject> copyRef = copy;
  engine::Ref<engine::Image> imageRef = image;
  engine::Ref<engine::Text> textRef = text;
  // With the default times a copy moves for 1 s, fades for 0.5 s and is recycled about 1.5 s after
  // its start.
  engine::TweenLocalMove(copy->transform(), m_EndPos, m_AnimTime)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnComplete([self, copyRef, imageRef, textRef] {
        FloatMessagePanel* panel = self.get();
        if (!panel) return;
        if (engine::Image* img = imageRef.get())
          engine::TweenFade(img, 0, panel->m_FadeTime).SetUpdate(true);
        auto finish = [self, copyRef] {
          FloatMessagePanel* p = self.get();
          if (!p) return;
          if (engine::GameObject* c = copyRef.get(); c && p->m_ScenetPool)
            p->m_ScenetPool->Recycle(c);
          --p->m_AnimItemCount;
        };
        // The recycle waits for the text's fade; without a text there is no such tween to wait
        // for, so it happens at once.
        if (engine::Text* t = textRef.get()) {
          engine::TweenFade(t, 0, panel->m_FadeTime).SetUpdate(true).OnComplete(finish);
        } else {
          finish();
        }
      });
  m_LastSendTime = Now();
}

void FloatMessagePanel::Update() {
  if (!m_IsOpen) return;
  if (!m_MsgList.empty()) {
    if (CheckIsShowAble()) {
      FloatMsg next = m_MsgList.top();
      m_MsgList.pop();
      ShowMsg(next, false);
    }
    // At most one message is released per frame, and the panel cannot close in a frame that began
    // with messages waiting.
    return;
  }
  if (m_AnimItemCount == 0) AbstractPage::CloseSelfPanel();
}

std::vector<std::string> FloatMessagePanel::shownTexts() const {
  std::vector<std::string> texts;
  if (engine::Transform* root = m_Root.get()) {
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject* child = root->GetChild(i)->gameObject();
      if (!child->activeSelf()) continue;
      if (auto* text = child->GetComponentInChildren<engine::Text>()) texts.push_back(text->text());
    }
  }
  return texts;
}

void FloatMessagePanel::BeforeDestroy() {
  if (m_ScenetPool) {
    m_ScenetPool->RemoveAllObject(true, false);
    // A fade that still completes after this finds the pool null and skips the recycle.
    m_ScenetPool.reset();
  }
  AbstractPanel::BeforeDestroy();
}

}  // namespace TesselFramework
