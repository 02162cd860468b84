#pragma once
// LocalInternalPanel: a full-screen promotion of one of the other apps of CrossPromotionConfig,
// each shown once in turn at random (GameData.canShowLocalAdIds), then the first one for good.
// Its button leads to the app ("own_ad_click") and stays open; the close button shows after a
// countdown of 5 s of game time. Nothing in the game opens it; a script can ("open-panel
// LocalInternalPanel"). Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"
#include "home/promotion/PromotionPanelArgs.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MainGame {

class LocalInternalPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LocalInternalPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"LocalInternalPanel", 0, 0};
  using Args = PromotionPanelArgs;

  static void DescribeView(engine::ViewFields<LocalInternalPanel>& v);

  engine::Ref<engine::Button> jumpBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> timeCount;
  engine::Ref<engine::GameObject> timeCountObj;
  int deepLinkId = -1;
  std::string deepLinkURL;
  std::string imgName;
  int totalTimeCount = 5;
  int curTimeCount = 0;
  std::function<void()> closeCallback;

  void OnJump();
  engine::Routine DoTimeCount();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void ShowTimeCount();
};

}  // namespace MainGame
