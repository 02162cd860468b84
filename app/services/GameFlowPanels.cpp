/*
 * Opens the panels and dialogs that the game flow asks for, mostly through the panel manager.
 * Arguments are packed into each panel's own struct, and callbacks bring the result back to the
 * flow. Several openers do nothing when there is no panel manager, but where a caller waits for an
 * answer or a reward is at stake, the failing path still completes the work. The level-up label is
 * different: it is an effect placed inside the current level screen, not a panel.
 */
#include "app/services/GameFlowPanels.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/features/BonusRewardDialog.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/threading/ThreadMgr.h"
#include "home/dialogs/TopRatePanel.h"
#include "home/dialogs/WordCheckerDialogPanel.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "home/topics/LevelThemePanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/economy/BonusDialogs.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/panels/Dialogs.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/RewardAnims.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/SmallDialogs.h"

namespace app {
namespace {

using MainGame::PropItem;

// Only one side grants the rewards. A dialog that was shown leaves them to its own claim; one that
// was not shown has them added here. The lambda keeps its own copy, because the caller's vector
// may be gone by the time the outcome arrives.
void ShowRewardDialog(const std::vector<PropItem>& rewards, int32_t from) {
  TesselFramework::Dialogs::Show<MainGame::RewardCommonDialogPanel>(
      MainGame::RewardArgs{.rewards = rewards, .from = from},
      [rewards](TesselFramework::DialogOutcome<MainGame::RewardResult> got) {
        // Without this return the rewards of a shown dialog would be added a second time.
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
  // With no panel manager no panel will ever close, so onClose runs at once and a caller waiting
  // for it can go on.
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
  // The rewards are captured by value because the reference parameter may not outlive this call,
  // while the posted work runs from the copy.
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
    // Sent whatever the shown flag says, so a dialog that could not open does not leave the finish
    // check waiting.
    TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::AllFlyFinish);
  });
}

void GameFlowPanels::ShowFloatMsg(const std::string& text) {
  TesselFramework::FloatMessagePanel::ShowFloatMsg(text);
}

void GameFlowPanels::PlayUpAnim(MainGame::PropEnum prop, int32_t count, engine::GameObject* over) {
  MainGame::MainGamePanel* screen = MainGame::MainGamePanel::Current();
  // The label needs a current level screen, an object to rise from and the screen's effect root;
  // if one is missing, the call does nothing.
  if (!screen || !over || !screen->uiEffectRoot) return;
  // The label fades out and takes itself off within a second; its object goes a little later.
  constexpr float kLifeTime = 1.5f;
  // Taken once from the object's position, so an object at y 300 gives a label starting at y 362,
  // and later moves of the object are not followed.
  const engine::Vector3 at = over->transform()->position() + engine::Vector3{0, 62, 0};
  // The label sorts 10 above its screen: on a screen at order 20 it is drawn at 30.
  engine::GameObject* label = TesselFramework::EffectMgr::S()->ShowUIEffectInPanel(
      "WordObjUpAnim", at, kLifeTime, screen->uiEffectRoot.get(), screen->sortOrder() + 10);
  if (!label) return;
  // Icon and text are set only when the effect carries the animation component; a count of 3 reads
  // "+3".
  if (auto* anim = label->GetComponent<TesselFramework::WordObjUpAnim>()) {
    anim->UpdateIcon(MainGame::PropMgr::S().GetPropSprite(static_cast<int32_t>(prop)));
    anim->UpdateText("+" + std::to_string(count));
  }
}

void GameFlowPanels::OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) {
  MainGame::LevelThemeArgs open;
  if (!args.empty()) {
    // The pointer form of any_cast gives null instead of throwing when the type differs. Only an
    // exact int32_t is taken; a string or an int64_t in first place leaves rewardSkinId at its
    // default.
    if (const int32_t* skin = std::any_cast<int32_t>(&args.front())) open.rewardSkinId = *skin;
  }
  auto* ui = TesselFramework::UIMgr::S();
  if (newPanel) {
    ui->OpenPanel<MainGame::LevelThemeNewPanel>(open);
  } else {
    ui->OpenPanel<MainGame::LevelThemePanel>(open);
  }
}

void GameFlowPanels::CloseLevelThemePanel(bool newPanel) {
  auto* ui = TesselFramework::UIMgr::S();
  // The flag must match the one used to open, since the two lists are separate panel types and
  // only the named one is closed.
  if (newPanel) {
    ui->ClosePanel<MainGame::LevelThemeNewPanel>();
  } else {
    ui->ClosePanel<MainGame::LevelThemePanel>();
  }
}

}  // namespace app
