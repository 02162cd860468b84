#pragma once
// Two dialogs of hard levels that the game keeps ready but does not open by itself (a script or
// a later feature opens them by name):
//
//   HardModeGuideDialogPanel   a notice that the level is harder than usual; both buttons close
//                              it with its closing animation.
//   HardModeHintDialogPanel    the offer for a board without moves. A player who can shuffle (the
//                              shuffle is free in this level, or one is owned, or the coins reach
//                              its price of 40) reads "HARD_MODE_HINT_HAS_SHUFFLE" and the button
//                              shuffles at once; any other player reads "HARD_MODE_HINT_WATCH_AD"
//                              and the button plays a rewarded ad, which, watched to the end,
//                              gives one shuffle and uses it. An ad that does not pay leaves the
//                              offer open. The back button leaves the level for the home screen.
//
// Analytics (main service, every time): "board_dead_popup" with "level" on opening,
// "board_dead_popup_click_shuffle", "board_dead_popup_click_reward",
// "board_dead_popup_reward_show".
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace UI {
class MyButton;
}

namespace MainGame {

class HardModeGuideDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "HardModeGuideDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HardModeGuideDialogPanel", 1, 0};

  static void DescribeView(engine::ViewFields<HardModeGuideDialogPanel>& v);

  engine::Ref<UI::MyButton> _closebtn;
  engine::Ref<UI::MyButton> _gotitbtn;

 private:
  void OnCloseClick() { CloseSelfPanel(); }
};

class HardModeHintDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "HardModeHintDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HardModeHintDialogPanel", 1, 0};

  static void DescribeView(engine::ViewFields<HardModeHintDialogPanel>& v);

  engine::Ref<UI::MyButton> _backBtn;
  engine::Ref<UI::MyButton> _confirmBtn;
  engine::Ref<engine::GameObject> _shuffleIcon;
  engine::Ref<engine::GameObject> _adIcon;
  engine::Ref<engine::Text> _contentDes;
  engine::Ref<engine::Text> _confirmBtnDes;

  // The player can shuffle without an ad: free in this level, one owned, or 40 coins.
  static bool CanShuffle();
  bool offersShuffle() const { return m_OffersShuffle; }

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void RefreshOffer();
  void OnBackClick();
  void OnConfirmClick();
  void OnShuffleClick();
  void OnRewardClick();
  void Shuffle();

  bool m_OffersShuffle = false;
};

}  // namespace MainGame
