#pragma once
// ShareDialogPanel: invites the player to share the game, naming the words of the level just
// finished and a percentage of players beaten, drawn from 75 to 90 (the injectable generator) at
// each opening. Share hands over to the game's share action (GameUtility::DoShare) and the dialog
// stays open; close and the back key close it. Registered, opened by nothing in the game.
// Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace MainGame {

class ShareDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "ShareDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::ShareDialogPanel;
  static constexpr int kMinPercent = 75;
  static constexpr int kMaxPercent = 90;

  static void DescribeView(engine::ViewFields<ShareDialogPanel>& v);
  // A percentage from kMinPercent to kMaxPercent, both included, from the game's generator.
  static int DrawPercent();

  engine::Ref<engine::Text> shareDesText;
  engine::Ref<engine::Button> shareBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::Text> coinText;

  void RefreshShareText();
  void RefreshRewardCoinUI() {}
  void OnClickShare();
  void OnClickClose();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
};

}  // namespace MainGame
