#include "app/services/GameFlowPanels.h"

#include <utility>

#include "framework/threading/ThreadMgr.h"
#include "home/dialogs/TopRatePanel.h"
#include "home/dialogs/WordCheckerDialogPanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/panels/Dialogs.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/SmallDialogs.h"

namespace app {
namespace {

using MainGame::PropItem;

void ShowRewardDialog(const std::vector<PropItem>& rewards) {
  TesselFramework::Dialogs::Show<MainGame::RewardCommonDialogPanel>(
      MainGame::RewardArgs{.rewards = rewards},
      [rewards](TesselFramework::DialogOutcome<MainGame::RewardResult> got) {
        if (got.shown) return;
        MainGame::PropMgr::S().AddProp(rewards, true);
      });
}

}  // namespace

GameFlowPanels::GameFlowPanels(std::shared_ptr<MainGame::FlowPanels> unbuilt)
    : m_Unbuilt(std::move(unbuilt)) {}

void GameFlowPanels::OpenReviewPanel() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenPanel<MainGame::TopRatePanel>();
}

void GameFlowPanels::QueueSurpriseGiftsPanel(std::function<void()> onClose) {
  m_Unbuilt->QueueSurpriseGiftsPanel(std::move(onClose));
}

void GameFlowPanels::QueueSplashUnlockDialog() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel<MainGame::SplashUnlockDialogPanel>();
}

void GameFlowPanels::OpenVaultShopDialog() {
  m_Unbuilt->OpenVaultShopDialog();
}

void GameFlowPanels::OpenRewardCommonDialog(const std::vector<PropItem>& rewards, int32_t /*from*/,
                                            bool nextFrame) {
  if (!nextFrame) {
    ShowRewardDialog(rewards);
    return;
  }
  TesselFramework::ThreadMgr::RunOnHalvarThread([rewards] { ShowRewardDialog(rewards); });
}

void GameFlowPanels::QueueDictionaryDialog(int32_t scene, const std::string& word) {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel<MainGame::DictionaryDialogPanel>(
        MainGame::DictionaryArgs{.scene = scene, .word = word});
}

void GameFlowPanels::QueueWordCheckerDialog(int32_t scene) {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel<MainGame::WordCheckerDialogPanel>(
        MainGame::WordCheckerArgs{.scene = scene});
}

void GameFlowPanels::OpenNewMissionFinishTipPanel() {
  m_Unbuilt->OpenNewMissionFinishTipPanel();
}

void GameFlowPanels::OpenCongratulationDialog(const std::vector<PropItem>& rewards) {
  m_Unbuilt->OpenCongratulationDialog(rewards);
}

void GameFlowPanels::ShowFloatMsg(const std::string& text) {
  TesselFramework::FloatMessagePanel::ShowFloatMsg(text);
}

void GameFlowPanels::OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) {
  m_Unbuilt->OpenLevelThemePanel(newPanel, args);
}

void GameFlowPanels::CloseLevelThemePanel(bool newPanel) {
  m_Unbuilt->CloseLevelThemePanel(newPanel);
}

void GameFlowPanels::PlayUpAnim(MainGame::PropEnum prop, int32_t count, engine::GameObject* over) {
  m_Unbuilt->PlayUpAnim(prop, count, over);
}

}  // namespace app
