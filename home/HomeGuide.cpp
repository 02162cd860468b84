/*
 * Runs one guide step at a time. AddHomeGuideInfo gives back the old lift, stores the step and
 * calls Show, which places the tip and arrow, raises the control and starts the entry tweens. Show
 * records what it added to the control and what sorting it changed; ReleaseLift undoes the lift
 * from that record, so it must run before another Show overwrites it. Hide takes the layer down
 * and then runs the hide action.
 */
#include "home/HomeGuide.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "presentation/panels/BackMgr.h"

namespace MainGame {

HomeGuideInfo::HomeGuideInfo(engine::RectTransform* rt, std::string tips, bool reverseTip,
                             bool force)
    : isForce(force), rtControlled(rt), strTips(std::move(tips)), reverse(reverseTip) {
  // The point is read once, here. A control that moves before the step is shown needs guidePos set
  // again; a null control leaves it at zero.
  if (rt) guidePos = rt->position();
}

void HomeGuide::DescribeView(engine::ViewFields<HomeGuide>& v) {
  v.Bind<&HomeGuide::canvasGroup>("");
  v.Bind<&HomeGuide::guideCanvas>("");
  v.Bind<&HomeGuide::clickPass>("clickPass");
  // The object "tips" is bound twice: as the rect that moves and, below, as the group that fades.
  v.Bind<&HomeGuide::rtTips>("tips");
  v.Bind<&HomeGuide::groupTxtTips>("tips");
  v.Bind<&HomeGuide::rtTxtTips>("tips/box");
  v.Bind<&HomeGuide::txtTips>("tips/box/txtTips");
  v.Bind<&HomeGuide::rtArrow>("arrow");
  v.Bind<&HomeGuide::topicSkinGuideObj>("topicSkinGuideObj");
  v.Bind<&HomeGuide::btnGuideObj>("btnGuideObj");
  v.Bind<&HomeGuide::guideText>("btnGuideObj/guideText");
  v.Bind<&HomeGuide::guideBtn>("btnGuideObj/guideBtn");
}

void HomeGuide::AddHomeGuideInfo(const HomeGuideInfo& info) {
  // The previous step's control comes down first: two lifted controls would both take taps
  // above the dim.
  ReleaseLift();
  m_curHomeGuideInfo = info;
  Show();
  engine::RectTransform* rt = info.rtControlled.get();
  TesselFramework::Log::i("home guide:" + (rt ? rt->gameObject()->name() : std::string()));
}

std::string HomeGuide::LiftedPath() const {
  if (!m_Showing) return {};
  engine::RectTransform* rt = m_curHomeGuideInfo.rtControlled.get();
  return rt ? rt->gameObject()->name() : std::string();
}

void HomeGuide::Show() {
  engine::RectTransform* control = m_curHomeGuideInfo.rtControlled.get();
  // A step without a control, or whose control is gone, leaves the layer and the back key
  // untouched.
  if (!control) return;
  TesselFramework::BackMgr::S().isPause = true;
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    group->set_alpha(1);
    group->set_blocksRaycasts(true);
  }
  m_Showing = true;
  if (!control->gameObject()->activeSelf()) control->gameObject()->SetActive(true);
  if (engine::GameObject* pass = clickPass.get()) pass->SetActive(!m_curHomeGuideInfo.isForce);

  const engine::Vector3 point = m_curHomeGuideInfo.guidePos;
  engine::RectTransform* tips = rtTips.get();
  engine::RectTransform* arrow = rtArrow.get();
  if (tips) {
    // With the pivot at its bottom edge the tip grows upward from the point. Only the world y is
    // then replaced, so the tip keeps local x 0 and takes the control's height.
    tips->set_pivot({0.5f, 0});
    tips->set_localPosition({0, 276, 0});
    engine::Vector3 world = tips->position();
    world.y = point.y;
    tips->set_position(world);
  }
  if (arrow) {
    // The arrow does the opposite of the tip: it keeps its local height and takes only the world x
    // of the point.
    arrow->set_localPosition({0, arrowPos, 0});
    arrow->set_localScale({1, 1, 1});
    engine::Vector3 world = arrow->position();
    world.x = point.x;
    arrow->set_position(world);
  }
  // Reversing negates the local heights, so an arrow at 185 goes to -185 and is flipped by its y
  // scale. The tip's pivot moves to the top edge, so it hangs downward.
  if (m_curHomeGuideInfo.reverse) {
    if (tips) {
      engine::Vector3 local = tips->localPosition();
      local.y = -local.y;
      tips->set_localPosition(local);
      tips->set_pivot({0.5f, 1});
    }
    if (arrow) {
      engine::Vector3 local = arrow->localPosition();
      local.y = -local.y;
      arrow->set_localPosition(local);
      arrow->set_localScale({1, -1, 1});
    }
  }
  if (engine::GameObject* topic = topicSkinGuideObj.get())
    topic->SetActive(m_curHomeGuideInfo.topicGuide);
  if (engine::Text* text = txtTips.get()) {
    text->gameObject()->SetActive(!m_curHomeGuideInfo.btnGuide);
    text->set_text(m_curHomeGuideInfo.strTips);
  }
  if (engine::GameObject* btnObj = btnGuideObj.get()) {
    btnObj->SetActive(m_curHomeGuideInfo.btnGuide);
    if (m_curHomeGuideInfo.btnGuide)
      if (engine::Text* text = guideText.get()) text->set_text(m_curHomeGuideInfo.strTips);
  }
  if (arrow) arrow->gameObject()->SetActive(false);

  // The lift: the control draws and takes taps above the guide layer.
  engine::GameObject* go = control->gameObject();
  engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
  // Noted before the canvas is added, since afterwards an added canvas looks the same as the
  // control's own.
  m_CanvasAdded = canvas == nullptr;
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  if (!canvas) {
    // Without a canvas there is no lift. Hide undoes the dim and the back key pause set above, so
    // the player is not left behind a blocked screen; it also runs the hide action.
    Hide();
    return;
  }
  // Read before the override below changes them. They matter only for a canvas the control already
  // had.
  m_PrevOverride = canvas->overrideSorting();
  m_PrevOrder = canvas->sortingOrder();
  engine::GraphicRaycaster* raycaster = go->GetComponent<engine::GraphicRaycaster>();
  m_RaycasterAdded = raycaster == nullptr;
  if (!raycaster) raycaster = go->AddComponent<engine::GraphicRaycaster>();
  m_canvasControlled = canvas;
  m_raycasterControlled = raycaster;
  canvas->set_overrideSorting(true);
  const engine::Canvas* layer = guideCanvas.get();
  // A layer at order 20 puts the control at 30; with no layer canvas it goes to 10.
  canvas->set_sortingOrder((layer ? layer->sortingOrder() : 0) + 10);

  // Entry: the tip box slides down by distance while it fades in; the arrow shows.
  if (tips) {
    engine::Vector2 anchored = tips->anchoredPosition();
    // The tip starts raised and the tween brings it back: with distance 100, a resting local y of
    // 40 starts at 140 and ends at 40.
    anchored.y += distance;
    tips->set_anchoredPosition(anchored);
    if (engine::CanvasGroup* tipGroup = groupTxtTips.get()) {
      tipGroup->set_alpha(0);
      engine::TweenFade(tipGroup, 1, duration).SetLink(gameObject());
    }
    engine::TweenLocalMoveY(tips, tips->localPosition().y - distance, duration)
        .SetLink(gameObject());
  }
  if (arrow) arrow->gameObject()->SetActive(true);
}

void HomeGuide::ReleaseLift() {
  // A raycaster the control had before the lift is left in place.
  if (engine::GraphicRaycaster* raycaster = m_raycasterControlled.get();
      raycaster && m_RaycasterAdded)
    engine::Destroy(raycaster);
  if (engine::Canvas* canvas = m_canvasControlled.get()) {
    if (m_CanvasAdded) {
      // Destroyed at the end of the frame: until then it must not draw the control on top.
      canvas->set_overrideSorting(false);
      engine::Destroy(canvas);
    } else {
      canvas->set_overrideSorting(m_PrevOverride);
      canvas->set_sortingOrder(m_PrevOrder);
    }
  }
  // Clearing the record makes a second call do nothing, so Hide and AddHomeGuideInfo can both call
  // this whether or not a control is lifted.
  m_raycasterControlled = nullptr;
  m_canvasControlled = nullptr;
  m_CanvasAdded = m_RaycasterAdded = false;
}

void HomeGuide::Hide() {
  TesselFramework::Log::i("home guide hide");
  // Lowered before the hide action runs, so the action sees IsShowing as false.
  m_Showing = false;
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    group->set_alpha(0);
    group->set_blocksRaycasts(false);
  }
  if (engine::GameObject* pass = clickPass.get()) pass->SetActive(false);
  ReleaseLift();
  if (m_GuideHideAction) {
    // The action may set another one or show a new step; it runs from a copy.
    auto action = m_GuideHideAction;
    // The stored action is not cleared: it runs again on the next Hide unless SetHideAction
    // replaces it.
    action();
  }
  if (engine::Button* button = guideBtn.get()) button->onClick().RemoveAllListeners();
  TesselFramework::BackMgr::S().isPause = false;
}

}  // namespace MainGame
