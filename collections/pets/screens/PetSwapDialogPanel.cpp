/*
 * Shows the current and the chosen pet side by side and offers ways to settle the feeding before
 * the change. Opening copies both pets from the arguments, picks one of two groups by the feeding
 * state and, while feeding runs, starts a repeating timer that renews the countdown and the price.
 * Swapping at once is done here through PetMgr, followed by a refresh event for the pet page.
 * Collecting and finishing are handed to the home screen as a callback, so this dialog can close
 * before they run.
 */
#include "collections/pets/screens/PetSwapDialogPanel.h"

#include <string>
#include <vector>

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetItems.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/DateHelper.h"
#include "home/HomePanel.h"
#include "playerdata/PropMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// A reference that resolves to nothing is skipped, so a label absent from the view does not stop
// the rest from being filled.
void SetLabel(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

// Index i picks the reward for one slot. A pet with a single reward fills slot 0 and leaves slot 1
// as it was, because an index past the end returns before anything is touched. A count of 5 is
// written as "+5".
void FillReward(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text,
                const std::vector<PropItem>& rewards, size_t i) {
  if (i >= rewards.size()) return;
  if (engine::Image* image = icon.get()) image->set_sprite(rewards[i].icon());
  SetLabel(text, "+" + std::to_string(rewards[i].count));
}

}  // namespace

void PetSwapDialogPanel::DescribeView(engine::ViewFields<PetSwapDialogPanel>& v) {
  using P = PetSwapDialogPanel;
  // The prefixes mirror the view's hierarchy, so completeBtn resolves to
  // "content/content/+petGroup/+petEattingReward/+completeBtn". Renaming or moving a node there
  // means changing its path here. The running and the finished group each have their own icons and
  // texts, which is why the rewards are bound twice.
  const std::string c = "content/content/";
  const std::string eat = c + "+petGroup/+petEattingReward/";
  const std::string done = c + "+petGroup/+petEattingComplete/";
  v.Include<BaseDialogPanel>();
  v.Bind<&P::animRoot>("content");
  v.Bind<&P::bgBtn>("+bgBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::closeBtn>(c + "+closeBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::swapBtn>(c + "+swapBtn").OnClick<&P::OnClickSwap>();
  v.Bind<&P::curItem>(c + "curItem");
  v.Bind<&P::selectItem>(c + "selectItem");
  v.Bind<&P::petEattingReward>(c + "+petGroup/+petEattingReward");
  v.Bind<&P::eatRewardTimeText>(eat + "CountDown/+eatRewardTimeText");
  v.Bind<&P::rewardIcon1>(eat + "+rewardIcon1");
  v.Bind<&P::eatRewardText1>(eat + "+rewardIcon1/+eatRewardText1");
  v.Bind<&P::rewardIcon2>(eat + "+rewardIcon2");
  v.Bind<&P::eatRewardText2>(eat + "+rewardIcon2/+eatRewardText2");
  v.Bind<&P::completeBtn>(eat + "+completeBtn").OnClick<&P::OnClickComplete>();
  v.Bind<&P::compelteCostText>(eat + "+completeBtn/coin/+compelteCostText");
  v.Bind<&P::petEattingComplete>(c + "+petGroup/+petEattingComplete");
  v.Bind<&P::rewardIcon1_1>(done + "+rewardIcon1_1");
  v.Bind<&P::eatRewardText1_1>(done + "+rewardIcon1_1/+eatRewardText1_1");
  v.Bind<&P::rewardIcon2_2>(done + "+rewardIcon2_2");
  v.Bind<&P::eatRewardText2_2>(done + "+rewardIcon2_2/+eatRewardText2_2");
  v.Bind<&P::collectBtn>(done + "+collectBtn").OnClick<&P::OnClickCollect>();
}

void PetSwapDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

// Without arguments it returns before the pets are set, and no timer is started. The feeding state
// is read once here, so the visible group is not switched by later ticks. Rewards are looked up
// for the current pet, since it is the one being fed, and written to both groups whichever is
// visible.
void PetSwapDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  const PetSwapArgs* open = args.Find<PetSwapArgs>();
  if (!open) return;
  curPet = open->current;
  selectPet = open->chosen;
  if (PetCardItem* card = curItem.get()) card->InitOnlyInfo(curPet);
  if (PetCardItem* card = selectItem.get()) card->InitOnlyInfo(selectPet);
  const bool feeding = PetMgr::S().petData().GetState() == PetState::Feeding;
  if (engine::GameObject* group = petEattingReward.get()) group->SetActive(feeding);
  if (engine::GameObject* group = petEattingComplete.get()) group->SetActive(!feeding);
  if (feeding)
    m_Timer = TesselFramework::GlideHelper::AddTimer(
        -1, 1,
        [self = engine::Ref<PetSwapDialogPanel>(this)] {
          // The callback holds a reference instead of a bare pointer, so a tick that outlives the
          // dialog finds nothing and returns.
          PetSwapDialogPanel* dialog = self.get();
          if (!dialog) return;
          SetLabel(dialog->eatRewardTimeText, TesselFramework::DateHelper::FormatLeftTimeTwo(
                                                  PetMgr::S().petData().GetLeftTime()));
          dialog->RefreshPrice();
        },
        gameObject(), true);
  const std::vector<PropItem> rewards = PetMgr::S().GetCurPetRewards(curPet);
  FillReward(rewardIcon1, eatRewardText1, rewards, 0);
  FillReward(rewardIcon2, eatRewardText2, rewards, 1);
  FillReward(rewardIcon1_1, eatRewardText1_1, rewards, 0);
  FillReward(rewardIcon2_2, eatRewardText2_2, rewards, 1);
}

// Runs on each tick because both the price and the coin count may change while the dialog is open.
// Having exactly the price is enough: at price 50, 50 coins leave the button pressable and 49 turn
// it grey. Passing nullptr as the material takes the grey look off again.
void PetSwapDialogPanel::RefreshPrice() {
  // The price and the check leave the free completion to the home screen.
  const int32_t price = PetMgr::S().GetCompleteCost(curPet);
  SetLabel(compelteCostText, std::to_string(price));
  engine::Button* button = completeBtn.get();
  if (!button) return;
  const bool afford = PropMgr::S().GetPropCount(PropEnum::Coin) >= price;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
    image->set_material(afford ? nullptr : PetMainPanel::GrayMaterial());
  }
  button->set_interactable(afford);
}

// The pet and its state are changed before the event is sent, because the pet page re-reads
// everything when it receives it; sent earlier, it would draw the old pet.
void PetSwapDialogPanel::OnClickSwap() {
  EventReportMgr::S().ReportEventByConfig("swap_pet_suc");
  PetMgr::S().SetCurPet(selectPet);
  PetMgr::S().petData().ResetPetState();
  TesselFramework::EnumEventSystem::S().Send(EventID::RefreshPetMainPanel);
  CloseSelfPanel();
}

// The flag chooses between finishing the running feeding (true) and collecting the finished one
// (false). If there is no UIMgr the dialog stays open; if the home panel does not open, the dialog
// still closes and neither the rewards nor the pet are touched.
void PetSwapDialogPanel::GoHomeThen(bool complete) {
  auto* ui = TesselFramework::UIMgr::S();
  if (!ui) return;
  ui->ClosePanel<PetMainPanel>();
  if (HomePanel* home = ui->OpenPanel<HomePanel>()) {
    // Copied to a local because the callback runs after this dialog has closed, so it must not
    // reach back into its members.
    const PetTypeEnum pet = selectPet;
    home->AddAnimAfterCall([h = engine::Ref<HomePanel>(home), pet, complete] {
      HomePanel* live = h.get();
      if (!live) return;
      if (complete)
        live->CompleteRewardAndSwapPet(pet);
      else
        live->CollectRewardAndSwapPet(pet);
    });
  }
  CloseSelfPanel();
}

void PetSwapDialogPanel::OnClickCollect() {
  GoHomeThen(false);
}

void PetSwapDialogPanel::OnClickComplete() {
  GoHomeThen(true);
}

void PetSwapDialogPanel::OnClickClose() {
  CloseSelfPanel();
}

}  // namespace MainGame
