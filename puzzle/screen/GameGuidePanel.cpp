/*
 * Borrows a scene object for as long as the guide is open. OnPanelOpen finds the target, remembers
 * its parent, moves it under the guide and calls ShowTip to place the arrow and text. Both the
 * button and OnClose return it through GiveTargetBack, which can run twice for one guide.
 */
#include "puzzle/screen/GameGuidePanel.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/logging/Log.h"
#include "presentation/panels/UIID.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {
namespace {

// A script names the target: an active object's name, then a path below it.
engine::GameObject* FindByName(const std::string& name) {
  // "Bottom/ExtraBtn" splits at index 6: "Bottom" is looked up in the scene and "ExtraBtn" below
  // it. Without a slash the whole text is the name, and the first object found is the result.
  const size_t slash = name.find('/');
  engine::GameObject* first = engine::GameObject::Find(name.substr(0, slash));
  if (!first || slash == std::string::npos) return first;
  engine::Transform* below = first->transform()->Find(name.substr(slash + 1));
  return below ? below->gameObject() : nullptr;
}

// A live object reference wins; the path is searched only when there is none. Null means there is
// nothing to point at.
engine::GameObject* TargetOf(const GameGuideArgs& open) {
  if (engine::GameObject* target = open.target.get()) return target;
  return open.path.empty() ? nullptr : FindByName(open.path);
}

std::string Vector3Text(engine::Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                static_cast<double>(v.y), static_cast<double>(v.z));
  return buf;
}

}  // namespace

void GameGuidePanel::DescribeView(engine::ViewFields<GameGuidePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&GameGuidePanel::contentTransform>("content");
  v.Bind<&GameGuidePanel::arrowImg>("arrow");
  v.Bind<&GameGuidePanel::btn>("btn").OnClick<&GameGuidePanel::OnBtnClick>();
}

void GameGuidePanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  OpenDependPanel(TesselFramework::EngineUI::MaskPanel, -1);
  engine::GameObject* target = TargetOf(args.As<GameGuideArgs>(this));
  if (!target) return;
  m_TargetObj = engine::Ref<engine::GameObject>(target);
  // Has to be read before the move below, after which the parent would be the guide itself.
  m_OldParent = engine::Ref<engine::Transform>(target->transform()->parent());
  target->transform()->SetParent(transform(), true);
  // Comes after the move because ShowTip reads the target's local position, which must be relative
  // to the guide, where the arrow also sits.
  ShowTip();
}

void GameGuidePanel::ShowTip() {
  engine::GameObject* target = m_TargetObj.get();
  if (!target || !arrowImg) return;
  engine::Transform* t = target->transform();
  const engine::RectTransform* rect = target->rectTransform();
  // Half the target's scaled width, or 0 without a rect. A target 200 wide at scale 1 and position
  // (0, 300) gives 100: the arrow starts at (100, 180) and bobs up to (100, 230), and the text
  // goes to y = 20.
  const float a = (rect ? rect->rect().width : 0) * 0.5f * t->localScale().x;
  const engine::Vector3 at = t->localPosition();
  const engine::Vector3 arrow{at.x + a, at.y - kArrowDrop, 0};
  arrowImg->set_localPosition(arrow);
  // An earlier bob must end first, or two endless tweens would move the same arrow.
  m_ArrowTween.Kill();
  m_ArrowTween = TesselFramework::GlideHelper::DoLocalMoveFromTo(
                     arrowImg.get(), arrow, {arrow.x, arrow.y + kArrowBob, arrow.z}, kBobSeconds)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetLink(arrowImg->gameObject());
  if (contentTransform) {
    // Only the height follows the arrow; the text keeps its own x and z.
    const engine::Vector3 c = contentTransform->localPosition();
    contentTransform->set_localPosition({c.x, arrow.y - kTextBelowArrow, c.z});
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "arrow offset:%g", static_cast<double>(a));
  TesselFramework::Log::Log_Game(buf);
  TesselFramework::Log::Log_Game("target pos:" + Vector3Text(at));
}

void GameGuidePanel::GiveTargetBack() {
  engine::GameObject* target = m_TargetObj.get();
  // Cleared at once, so that a second call, such as OnClose after a button click, finds no target
  // and leaves the returned object alone.
  m_TargetObj.reset();
  if (!target) return;
  if (engine::Transform* parent = m_OldParent.get()) {
    target->transform()->SetParent(parent, true);
    target->transform()->SetAsLastSibling();
  }
  m_OldParent.reset();
}

void GameGuidePanel::OnBtnClick() {
  GiveTargetBack();
  CloseSelfPanel();
}

void GameGuidePanel::OnClose() {
  // The bob loops without end, so closing has to stop it explicitly.
  m_ArrowTween.Kill();
  GiveTargetBack();
}

}  // namespace MainGame
