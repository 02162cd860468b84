#pragma once
// HomeIconHandler: one event icon of the home screen's left column, driven by a small object the
// home screen makes at creation (InitIconHandler) and gives its controls. Each handler decides
// when its icon shows, its red dot, its countdown text, its one-time guide and its tap; the
// countdown is a one-second real-time timer linked to the icon, so it dies with the icon and a
// second refresh restarts it rather than adding another.
//
//   auto xmas = std::make_unique<XmasGameIconHandler>();
//   xmas->homePanel = this;  xmas->iconObj = xmasPetGo;  ...
//   xmasGameBtn->onClick().AddListener([h = xmas.get()] { h->OnBtnClick(); });
//
// XmasGameIconHandler is the Christmas pet's (the reindeer) icon. Main thread only.
#include <cstdint>

#include "base/DateTime.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class HomePanel;
class HomeGuide;
class HomeIconRewardItem;

class HomeIconHandler {
 public:
  virtual ~HomeIconHandler();

  engine::Ref<HomePanel> homePanel;
  engine::Ref<HomeGuide> homeGuide;
  engine::Tween iconTimerTweener;
  int32_t m_LeftTime = 0;
  // The controls, set by the home screen.
  engine::Ref<engine::GameObject> iconObj;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> redImg;
  engine::Ref<engine::RectTransform> guideObj;
  engine::Ref<engine::Text> leftTimeText;

  virtual void OnBtnClick() = 0;
  virtual bool TryShowGuide() = 0;
  virtual void RefreshIconShow() = 0;
  virtual void RefreshIconRed() = 0;
  virtual void RefreshLeftTimeText() = 0;

  // Counts down to endTime on the feature clock, one tick a second linked to obj.
  void StartIconTimer(engine::GameObject* obj, const base::DateTime& endTime);
  bool IsIconShown() const;

 protected:
  void OnTimeTick();
  void KillTimer();
};

class XmasGameIconHandler final : public HomeIconHandler {
 public:
  engine::Ref<HomeIconRewardItem> m_XmasIconRewardItem;

  void OnBtnClick() override;
  bool TryShowGuide() override;
  void RefreshIconShow() override;
  void RefreshIconRed() override;
  void RefreshLeftTimeText() override;
  // The gingerbread pop of the post-level sequence; false when there is nothing to pop.
  bool PlayXmasIconAnim();
};

}  // namespace MainGame
