#pragma once
// The panels the game flow's helpers open, in the running game: the common reward dialog, the
// rating dialog, the dictionary, the splash-tool unlock and the floating message open through the panel manager;
// the panels not built yet go to their placeholder.
//
//   base::Service<FlowPanels>::Wire(std::make_shared<GameFlowPanels>(placeholder));
// Main thread only.
#include <memory>

#include "flow/shared/FlowPanels.h"

namespace app {

class GameFlowPanels : public MainGame::FlowPanels {
 public:
  // `unbuilt` answers for the panels not built yet.
  explicit GameFlowPanels(std::shared_ptr<MainGame::FlowPanels> unbuilt);

  void OpenReviewPanel() override;
  void QueueSurpriseGiftsPanel(std::function<void()> onClose) override;
  void QueueSplashUnlockDialog() override;
  void OpenVaultShopDialog() override;
  // The dialog grants the rewards when the player claims them; when it cannot open they are
  // granted at once, so none is lost.
  void OpenRewardCommonDialog(const std::vector<MainGame::PropItem>& rewards, int32_t from,
                              bool nextFrame) override;
  void QueueDictionaryDialog(int32_t scene, const std::string& word) override;
  void QueueWordCheckerDialog(int32_t scene) override;
  void OpenNewMissionFinishTipPanel() override;
  void OpenCongratulationDialog(const std::vector<MainGame::PropItem>& rewards) override;
  void ShowFloatMsg(const std::string& text) override;
  void OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) override;
  void CloseLevelThemePanel(bool newPanel) override;
  void PlayUpAnim(MainGame::PropEnum prop, int32_t count, engine::GameObject* over) override;

 private:
  std::shared_ptr<MainGame::FlowPanels> m_Unbuilt;
};

}  // namespace app
