#pragma once
// The panels the game flow's helpers open, in the running game: the common reward dialog, the
// rating dialog, the dictionary, the word report, the splash-tool unlock, the surprise gift, the
// vault offer, the bonus dialog and the floating message open through the panel manager; the panels
// not built yet keep their placeholder's answers (the base class), so building one is one override
// here and one name less in the placeholder.
//
//   base::Service<FlowPanels>::Wire(std::make_shared<GameFlowPanels>());
// Main thread only.
#include "app/services/placeholders/FlowPlaceholders.h"

namespace app {

class GameFlowPanels final : public placeholders::PanelsPlaceholder {
 public:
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
  // The board's finish check waits for the bonus dialog and goes on when it has closed.
  void OpenCongratulationDialog(const std::vector<MainGame::PropItem>& rewards) override;
  void ShowFloatMsg(const std::string& text) override;
  // The special-topic list; its first argument, an int, is a topic skin just won and worn.
  void OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) override;
  void CloseLevelThemePanel(bool newPanel) override;
  // "+count" with the item's icon, rising 62 units above the object, on the level screen only.
  void PlayUpAnim(MainGame::PropEnum prop, int32_t count, engine::GameObject* over) override;
};

}  // namespace app
