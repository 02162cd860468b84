#pragma once
// FBSaveDataDialogPanel: the cloud save's dialog, one of four pages at a time, chosen by the
// opening argument's page: 1 sign in, 2 sign out, 3 another social account signed in (with its
// id), anything else the guide. Opening without an argument leaves the page as it was.
//
//   UIMgr::S()->TryOpenDialogPanelByName("FBSaveDataDialogPanel", DialogShowType::ShowNew, true,
//                                        {}, PanelArgs(FBSaveDataDialogArgs{.mode = 1}));
//
// Sign in starts the social sign-in and stays open (the sign-in closes it, or turns it to the
// new-account page); sign out signs out and closes; the guide's go queues the settings dialog;
// the new-account page's overwrite switches the device to that account's cloud progress (not
// while a download runs) and its cancel signs out. Every close, the later button and the back
// key close it; closing sends OnActivityPopFinish. Script: "open FBSaveDataDialogPanel 1" or
// "3,<id>".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace TesselFramework {
class MyText;
}

namespace MainGame {

struct FBSaveDataDialogArgs {
  int32_t mode = 0;  // the page
  std::optional<std::string> socialId{};

  // "1", or "3,<social id>".
  static std::optional<FBSaveDataDialogArgs> FromText(std::string_view text, std::string* error);
};

class FBSaveDataDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  using Args = FBSaveDataDialogArgs;
  static constexpr std::string_view kComponentName = "FBSaveDataDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"FBSaveDataDialogPanel", 1, 0};

  static void DescribeView(engine::ViewFields<FBSaveDataDialogPanel>& v);

  int32_t m_PanelType = 0;
  std::string m_FbId;

  engine::Ref<engine::RectTransform> guide, signIn, signOut, signNewFb;
  engine::Ref<TesselFramework::MyText> guidTitleText, signOutTitleText, newFbTitleText;
  engine::Ref<engine::Button> closeBtnGuide_Button, goBtn_MyButton, laterBtn_Button;
  engine::Ref<engine::Button> closeBtnIn_Button, signBtn_MyButton;
  engine::Ref<engine::Button> closeBtnOut_Button, signOutBtn, outCancleBtn;
  engine::Ref<engine::Button> closeBtnOwr_Button, owrBtn, cancleOwrBtn;

  void ShowGuide();
  void ShowSignIn();
  void ShowSignOut();
  void ShowNewFbOwr();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void ShowPage(engine::RectTransform* page);
  void OnClickClose() { CloseSelfPanel(); }
  void OnClickSignIn();
  void OnClickSignOut();
  void ClickGo();
  void OnClickOwr();
  void OnClickOwrCancel();
};

}  // namespace MainGame
