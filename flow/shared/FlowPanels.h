#pragma once
// The panels and effects the game flow's helpers open (UIMgr, GameMgr), read through the slot
// (base/Service.h). A panel that cannot open answers at once the way its close would (a queued
// close action runs), so the flow never waits for a panel that will not come.
//
//   FlowPanels::Current().ShowFloatMsg(text);
// Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "playerdata/PropItem.h"

namespace engine {
class GameObject;
}

namespace MainGame {

class FlowPanels {
 public:
  virtual ~FlowPanels() = default;
  static FlowPanels& Current() { return base::Service<FlowPanels>::Get(); }

  // TopRatePanel (3), opened at once.
  virtual void OpenReviewPanel() = 0;
  // SurpriseGiftsPopPanel (13), queued; `onClose` runs when it closes (at once when it cannot
  // open, so the level's end goes on).
  virtual void QueueSurpriseGiftsPanel(std::function<void()> onClose) = 0;
  // SplashUnlockDialogPanel (29), queued.
  virtual void QueueSplashUnlockDialog() = 0;
  // CoinVaultShopDialogPanel (27), at once on top, with its opening animation.
  virtual void OpenVaultShopDialog() = 0;
  // RewardCommonDialogPanel on top with the rewards, which it grants when claimed; `from` is the
  // screen that granted them (0: none); `nextFrame` opens it on the next frame.
  virtual void OpenRewardCommonDialog(const std::vector<PropItem>& rewards, int32_t from,
                                      bool nextFrame) = 0;
  // DictionaryDialogPanel with [scene, word] and WordCheckerDialogPanel with [scene], queued.
  virtual void QueueDictionaryDialog(int32_t scene, const std::string& word) = 0;
  virtual void QueueWordCheckerDialog(int32_t scene) = 0;
  // NewMissionFinishTipPanel (16), opened at once.
  virtual void OpenNewMissionFinishTipPanel() = 0;
  // CongratulationDialogPanel with the rewards, opened at once.
  virtual void OpenCongratulationDialog(const std::vector<PropItem>& rewards) = 0;
  // FloatMessagePanel.ShowFloatMsg.
  virtual void ShowFloatMsg(const std::string& text) = 0;
  // LevelThemeNewPanel (60) when `newPanel`, else LevelThemePanel (53).
  virtual void OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) = 0;
  virtual void CloseLevelThemePanel(bool newPanel) = 0;
  // GameMgr.PlayUpAnim: the rising count of `count` items of `prop` over a word-line object.
  virtual void PlayUpAnim(PropEnum prop, int32_t count, engine::GameObject* over) = 0;
};

}  // namespace MainGame
