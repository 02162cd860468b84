#pragma once
// OfflineVideoPanel: plays the built-in promotional film of the player's language (the film
// named CrossPromotionConfig::videoPrefix + the language code, English for Indonesian) into a
// 720 x 1280 texture, with the game's music paused. The close button is greyed out for 5 s of
// real time, counting down, then shows "X". Without a film of that name nothing plays and the
// close button stays as the template has it. The back key closes it too. Registered as
// UIID::OfflineVideoPanel with one cached instance; nothing in the game opens it, a script can
// ("open-panel OfflineVideoPanel"). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "home/promotion/PromotionPanelArgs.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class RawImage;
class Text;
class Texture;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace MainGame {

class OfflineVideoPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "OfflineVideoPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::OfflineVideoPanel;
  using Args = PromotionPanelArgs;
  static constexpr int kTargetWidth = 720;
  static constexpr int kTargetHeight = 1280;
  static constexpr int kCountdownSeconds = 5;

  static void DescribeView(engine::ViewFields<OfflineVideoPanel>& v);

  engine::Ref<engine::VideoPlayer> player;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> timerText;
  engine::Color grayColor{0.6f, 0.6f, 0.6f, 1};
  std::function<void()> m_CloseAction;
  int32_t m_TimerId = -1;
  std::string m_ClipName;
  std::shared_ptr<engine::VideoClip> m_Clip;
  std::shared_ptr<engine::Texture> m_RenderTexture;

  void InitVideo();
  void PlayVideo();
  int secondsLeft() const { return m_SecondsLeft; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void OnCountdown(int call);

  int m_SecondsLeft = 0;
};

}  // namespace MainGame
