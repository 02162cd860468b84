#pragma once
// NotiPrePermissionPanel: the game's own prompt that asks the player to allow notifications
// before the system asks (NotificationMgr::TryShowPrePermission opens it on the 3rd, 7th and 14th
// day of play while the system blocks them).
//
// The template holds two layouts, "+obj1" (centred) and "+obj2" (a sheet at the bottom), each with
// a gift picture and a Yes and a No button ("+obj1/btns/+yesBtn1" ...). Opening shows layout 2,
// sets `bottom`, hides both gifts and, since the sheet sits where the banner does, hides the
// banner. Yes: "Pre_push_click_yes" {"activity_days"}, close, then the permission request. No:
// "Pre_push_click_no" {"activity_days"} and close. Closing sends OnActivityPopFinish, so the home
// screen's guide chain goes on, and shows the banner again. Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace SdkAdapter {

class NotiPrePermissionPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "NotiPrePermissionPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"NotiPrePermissionPanel", 0, 0};

  static void DescribeView(engine::ViewFields<NotiPrePermissionPanel>& v);

  engine::Ref<engine::GameObject> obj1;
  engine::Ref<engine::GameObject> gift1;
  engine::Ref<engine::Button> noBtn1;
  engine::Ref<engine::Button> yesBtn1;
  engine::Ref<engine::GameObject> obj2;
  engine::Ref<engine::GameObject> gift2;
  engine::Ref<engine::Button> noBtn2;
  engine::Ref<engine::Button> yesBtn2;
  bool bottom = false;

  void OnClickYes();
  void OnClickNo();

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClosed();
};

}  // namespace SdkAdapter
