#pragma once
// PetSwapDialogPanel: changing the current pet while it eats or its rewards wait; a queued
// dialog opened by the info dialog with the current pet and the chosen one (nothing shows
// without both). It pictures both pets and the running feeding (a countdown each real second
// and the finish-now price, greyed and not pressable when the coins fall short, whatever the
// free completion) or the finished one.
//   swap now   "swap_pet_suc", the chosen pet becomes current and the feeding with its rewards
//              is dropped (NeedFeed), RefreshPetMainPanel (83)
//   collect    (finished) / finish (running): the pet page closes, the home screen opens and,
//              after its opening, collects or finishes there first and swaps afterwards
// The back key, close and the background close it. Main thread only.
#include <string_view>

#include "config/PetTables.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MainGame {

class PetCardItem;

struct PetSwapArgs {
  PetTypeEnum current = PetTypeEnum::None;
  PetTypeEnum chosen = PetTypeEnum::None;
};

class PetSwapDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "PetSwapDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"PetSwapDialogPanel", 1, 0};
  using Args = PetSwapArgs;

  static void DescribeView(engine::ViewFields<PetSwapDialogPanel>& v);

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> swapBtn;
  engine::Ref<PetCardItem> curItem;
  engine::Ref<PetCardItem> selectItem;
  engine::Ref<engine::GameObject> petEattingReward;
  engine::Ref<engine::Text> eatRewardTimeText;
  engine::Ref<engine::Image> rewardIcon1;
  engine::Ref<engine::Text> eatRewardText1;
  engine::Ref<engine::Image> rewardIcon2;
  engine::Ref<engine::Text> eatRewardText2;
  engine::Ref<engine::Button> completeBtn;
  engine::Ref<engine::Text> compelteCostText;
  engine::Ref<engine::GameObject> petEattingComplete;
  engine::Ref<engine::Image> rewardIcon1_1;
  engine::Ref<engine::Text> eatRewardText1_1;
  engine::Ref<engine::Image> rewardIcon2_2;
  engine::Ref<engine::Text> eatRewardText2_2;
  engine::Ref<engine::Button> collectBtn;

  void OnClickSwap();
  void OnClickCollect();
  void OnClickComplete();
  void OnClickClose();
  void RefreshPrice();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void GoHomeThen(bool complete);
  PetTypeEnum curPet = PetTypeEnum::None;
  PetTypeEnum selectPet = PetTypeEnum::None;
  engine::Tween m_Timer;
};

}  // namespace MainGame
