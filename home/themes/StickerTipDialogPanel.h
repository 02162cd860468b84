#pragma once
// StickerTipDialogPanel (UIID 65): tells the player that stickers, the price of tile skins, are
// earned with the daily star tasks, and offers to go there. Opened with no argument as a queued
// dialog by the theme page's sticker button and by a skin's price when the player is short.
//   go     the theme page forgets where it came from (ClearFrom) and closes, the daily
//          star-task screen opens with [2], the dialog closes; while the game has no star-task
//          screen, go does what later does, so the player is never left on an empty screen
//   later, close, the back key   close the dialog
// Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
}

namespace MainGame {

class StickerTipDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "StickerTipDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::StickerTipDialogPanel;

  static void DescribeView(engine::ViewFields<StickerTipDialogPanel>& v);

  engine::Ref<engine::Button> goBtn_Button;
  engine::Ref<engine::Button> laterBtn_Button;
  engine::Ref<engine::Button> closeBtn_Button;

  void OnClickGo();
  void OnClickLater();

 protected:
  void OnUIInit() override;
};

}  // namespace MainGame
