#pragma once
// DCUnlockDialogPanel (UIID 9): announces the daily challenge once it opens up for the player
// (the level-complete screen queues it when GameUtility::TryShowDcUnlock allows). "Try" plays
// today's challenge and, when it starts, closes the level-complete screen
// ("click_new_DC_try_now"); "Later" only closes ("click_new_DC_later"); close and the back key
// close it. Main thread only.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MainGame {

class DCUnlockDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "DCUnlockDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::DCUnlockDialogPanel;
  static void DescribeView(engine::ViewFields<DCUnlockDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> tryBtn;
  engine::Ref<engine::Button> laterBtn;

  void OnClickTryBtn();
  void OnClickLaterBtn();
  void OnClickClose() { CloseSelfPanel(); }

 protected:
  void OnUIInit() override;
};

// DCGuideDialogPanel (UIID 11): explains the challenge at its first level (the level screen
// opens it once per player record). Close, continue and the back key close it; closing plays
// "fly_trail". The text keeps its place in the template.
class DCGuideDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "DCGuideDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::DCGuideDialogPanel;
  static void DescribeView(engine::ViewFields<DCGuideDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Text> text;

  void OnClickClose() { CloseSelfPanel(); }

 protected:
  void OnUIInit() override;
  void OnClose() override;
};

}  // namespace MainGame
