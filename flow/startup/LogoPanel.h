#pragma once
// LogoPanel (UIID::LogoPanel): the splash art with a progress bar, shown from the framework step
// of start-up until the game manager has booted, and again by the cloud-save flows as a progress
// screen.
//
// The bar eases toward ApplicationMgr::progress: each frame it moves by (progress - shown) / 100,
// clamped to 0.001 .. 0.02, so it always creeps forward, even past the progress value; once it
// reaches 0.99 it is held at 0.999 ("99%") until SetProgress moves it. The percentage is the
// shown amount x 100 cut to a whole number; the progress icon rides along the 712-unit bar.
//
// Template children: "+oldLogo" (the old logo image), "bar/++progressIcon" (the icon); fields
// m_SplashImg, m_FillImg, m_FillText, m_StartPart.
#include <cstdint>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class LogoPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LogoPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::LogoPanel;
  // The bar's length in the icon's anchored units.
  static constexpr float kBarLength = 712;

  // One frame of the bar: the next shown amount.
  static float StepFill(float shown, float progress);

  // Sets the shown amount directly and turns the per-frame refresh on.
  void SetProgress(float value);
  // The Halloween art (nothing calls it in this game).
  void RefreshHw();

  float fillAmount() const { return m_FillAmount; }
  bool refreshing() const { return m_Refresh; }

  static void DescribeView(engine::ViewFields<LogoPanel>& v);

  engine::Ref<engine::Image> m_SplashImg;
  engine::Ref<engine::Image> m_FillImg;
  engine::Ref<engine::Text> m_FillText;
  engine::Ref<engine::GameObject> m_StartPart;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

 private:
  void Refresh();

  bool m_Refresh = false;
  float m_FillAmount = 0;
  engine::Vector2 m_StartAnchoredPos;
  int32_t m_LastFill = -1;
  engine::Ref<engine::Image> oldLogo_Image;
  engine::Ref<engine::RectTransform> progressIcon_RectTransform;
  engine::Ref<engine::Image> progressIcon_Image;
};

}  // namespace MainGame
