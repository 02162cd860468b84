#pragma once
// HomeGuide: the home screen's one-time pointer guide. A step (HomeGuideInfo) names a control;
// Show dims the screen, lifts that control above the dim on a canvas of its own (the guide
// layer's order + 10), points the arrow at it and slides the tip in; Hide drops the dim, gives
// the lift back and resumes the back key. The back key is paused from Show to Hide.
//
//   HomeGuideInfo step(dailyTaskBtn->rectTransform(), tip, /*reverse=*/false, /*isForce=*/true);
//   homeGuide->AddHomeGuideInfo(step);     // shows it and logs "home guide:<name>"
//
// A forced step takes taps only on the lifted control; a step that is not forced also shows the
// tap-through layer (clickPass). A reversed step puts the tip and arrow below the point.
// Starting a new step gives back the lift of the previous one first, so only one control is ever
// lifted. A canvas the control had before is kept (only its sorting is restored); one the guide
// added is destroyed. Main thread only.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

struct HomeGuideInfo {
  bool isForce = false;
  engine::Ref<engine::RectTransform> rtControlled;
  engine::Vector3 guidePos{};  // world point of the arrow and tip; the control's by default
  std::string strTips;
  bool reverse = false;
  bool topicGuide = false;
  bool btnGuide = false;

  HomeGuideInfo() = default;
  HomeGuideInfo(engine::RectTransform* rtControlled, std::string strTips, bool reverse,
                bool isForce);
};

class HomeGuide : public engine::Cloneable<HomeGuide> {
 public:
  static constexpr std::string_view kComponentName = "HomeGuide";
  static void DescribeView(engine::ViewFields<HomeGuide>& v);

 protected:
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }

 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rtTips;
  engine::Ref<engine::RectTransform> rtArrow;
  engine::Ref<engine::RectTransform> rtTxtTips;
  engine::Ref<engine::CanvasGroup> groupTxtTips;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::GameObject> topicSkinGuideObj;
  engine::Ref<engine::GameObject> clickPass;
  float distance = 100;
  float duration = 0.5f;
  float arrowPos = 185;
  engine::Ref<engine::Text> guideText;
  engine::Ref<engine::GameObject> btnGuideObj;
  engine::Ref<engine::Button> guideBtn;
  HomeGuideInfo m_curHomeGuideInfo;
  engine::Ref<engine::Canvas> m_canvasControlled;
  engine::Ref<engine::GraphicRaycaster> m_raycasterControlled;
  engine::Ref<engine::Canvas> guideCanvas;
  std::function<void()> m_GuideHideAction;

  void AddHomeGuideInfo(const HomeGuideInfo& info);
  void Show();
  void Hide();
  void SetHideAction(std::function<void()> action) { m_GuideHideAction = std::move(action); }
  // Whether a step is on screen now (the layer is up).
  bool IsShowing() const { return m_Showing; }
  // The name of the lifted control's object, empty when none.
  std::string LiftedPath() const;

 private:
  void ReleaseLift();
  bool m_Showing = false;
  bool m_CanvasAdded = false;  // the lift's canvas is ours, not the control's own
  bool m_RaycasterAdded = false;
  bool m_PrevOverride = false;  // a canvas of the control's own: its sorting before the lift
  int m_PrevOrder = 0;
};

}  // namespace MainGame
