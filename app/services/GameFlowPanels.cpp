#include "app/services/GameFlowPanels.h"

#include <utility>

#include "flow/features/BonusRewardDialog.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/threading/ThreadMgr.h"
#include "home/dialogs/TopRatePanel.h"
#include "home/dialogs/WordCheckerDialogPanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/economy/BonusDialogs.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/panels/Dialogs.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/SmallDialogs.h"

namespace app {
namespace {

using MainGame::PropItem;

void ShowRewardDialog(const std::vector<PropItem>& rewards, int32_t from) {
  TesselFramework::Dialogs::Show<MainGame::RewardCommonDialogPanel>(
      MainGame::RewardArgs{.rewards = rewards, .from = from},
      [rewards](TesselFramework::DialogOutcome<MainGame::RewardResult> got) {
        if (got.shown) return;
        MainGame::PropMgr::S().AddProp(rewards, true);
      });
}

}  // namespace

void GameFlowPanels::OpenReviewPanel() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenPanel<MainGame::TopRatePanel>();
}

void GameFlowPanels::QueueSurpriseGiftsPanel(std::function<void()> onClose) {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  if (!ui) {
    if (onClose) onClose();
    return;
  }
  ui->OpenDialogPanel<MainGame::SurpriseGiftsPopPanel>(
      MainGame::SurpriseGiftsArgs{.closeAction = std::move(onClose)});
}

void GameFlowPanels::QueueSplashUnlockDialog() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel<MainGame::SplashUnlockDialogPanel>();
}

void GameFlowPanels::OpenVaultShopDialog() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel(TesselFramework::UIID::CoinVaultShopDialogPanel,
                        TesselFramework::UIMgr::DialogShowType::ShowNew);
}

void GameFlowPanels::OpenRewardCommonDialog(const std::vector<PropItem>& rewards, int32_t from,
                                            bool nextFrame) {
  if (!nextFrame) {
    ShowRewardDialog(rewards, from);
    return;
  }
  TesselFramework::ThreadMgr::RunOnHalvarThread(
      [rewards, from] { ShowRewardDialog(rewards, from); });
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

void GameFlowPanels::OpenCongratulationDialog(const std::vector<PropItem>& rewards) {
  // The board's finish check waits for the dialog and goes on when it has closed.
  base::Service<MainGame::BonusRewardDialog>::Get().Show(rewards, [](bool /*shown*/) {
    TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::AllFlyFinish);
  });
}

void GameFlowPanels::ShowFloatMsg(const std::string& text) {
  TesselFramework::FloatMessagePanel::ShowFloatMsg(text);
}

}  // namespace app
