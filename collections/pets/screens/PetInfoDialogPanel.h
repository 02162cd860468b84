#pragma once
// PetInfoDialogPanel: an owned pet large, with its grade, level, the bar toward the next level
// and what one feeding pays; opened by a card of the pet page with the pet and whether it may
// become the current one (it is not the current one already).
//
// Swap: while the current pet waits to be fed the change is made at once ("pet_change" with the
// pet's name, "swap_pet_suc", RefreshPetMainPanel 83); during a feeding or with its rewards
// waiting the swap dialog takes over (PetSwapDialogPanel). The back key, close and the
// background close it. Main thread only.
#include <string_view>
#include <vector>

#include "collections/pets/PetModels.h"
#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MainGame {

class PetRewardItem;
class PetSinewItem;

struct PetInfoArgs {
  PetTypeEnum pet = PetTypeEnum::None;
  bool canSwap = false;
};

class PetInfoDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "PetInfoDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"PetInfoDialogPanel", 1, 0};
  using Args = PetInfoArgs;

  static void DescribeView(engine::ViewFields<PetInfoDialogPanel>& v);

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> featureIcon;
  engine::Ref<engine::Text> petLevel;
  engine::Ref<engine::Image> levelbg;
  engine::Ref<engine::Text> levelDesc;
  engine::Ref<engine::Text> petName;
  engine::Ref<engine::Image> progressSilder;
  engine::Ref<engine::Text> progress;
  engine::Ref<engine::Image> lvImg;
  engine::Ref<engine::Text> progressLv;
  engine::Ref<engine::Button> swapBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<PetSinewItem> petSinewItem;
  std::vector<engine::Ref<PetRewardItem>> rewardItems;

  PetTypeEnum pet() const { return _pet; }
  void OnClickSwap();
  void OnClickClose();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  PetTypeEnum _pet = PetTypeEnum::None;
  PetInfoStruct _info;
  bool _isCanSwap = false;
};

}  // namespace MainGame
