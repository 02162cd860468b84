/*
 * Fills a dialog about one pet from the opening arguments and lets the player make that pet the
 * current one. OnPanelOpen stores the pet and takes its record from PetMgr into _info; the texts,
 * sprites and bar are then drawn once from that record and from direct PetMgr lookups, and nothing
 * here redraws them later. OnClickSwap works on the stored pet, so it depends on OnPanelOpen
 * having run, and it closes the dialog on both of its routes.
 */
#include "collections/pets/screens/PetInfoDialogPanel.h"

#include <string>

#include "base/EnumNames.h"
#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetItems.h"
#include "collections/pets/screens/PetSwapDialogPanel.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

namespace MainGame {

namespace {

// A reference that resolves to nothing is skipped, so a view without this label still opens with
// the rest filled in.
void SetLabel(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

void SetSprite(const engine::Ref<engine::Image>& ref, const std::string& name) {
  if (engine::Image* image = ref.get())
    image->set_sprite(TesselFramework::SpriteLoader::S().GetSpriteByName(name));
}

}  // namespace

void PetInfoDialogPanel::DescribeView(engine::ViewFields<PetInfoDialogPanel>& v) {
  using P = PetInfoDialogPanel;
  const std::string c = "petPanel/+petPanelContent/";
  v.Include<BaseDialogPanel>();
  v.Bind<&P::animRoot>("petPanel");
  v.Bind<&P::bgBtn>("+bgBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::bg>("petPanel/Image/+bg");
  v.Bind<&P::featureIcon>(c + "lv/+featureIcon");
  v.Bind<&P::petLevel>(c + "lv/+petLevel");
  v.Bind<&P::levelbg>(c + "lv/+levelbg");
  v.Bind<&P::levelDesc>(c + "lv/+levelbg/+levelDesc");
  v.Bind<&P::petName>(c + "title/+petName");
  v.Bind<&P::progressSilder>(c + "progress/+progressSilder");
  v.Bind<&P::progress>(c + "progress/+progress");
  v.Bind<&P::lvImg>(c + "progress/+lvImg");
  v.Bind<&P::progressLv>(c + "progress/+lvImg/+progressLv");
  v.Bind<&P::swapBtn>(c + "+swapBtn").OnClick<&P::OnClickSwap>();
  v.Bind<&P::closeBtn>(c + "+closeBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::petSinewItem>(c + "+petSinewItem");
  // Order matters: OnPanelOpen puts reward i into cell i, so reward1 shows the first entry of
  // _info.reward.
  v.Bind<&P::rewardItems>({c + "rewards/reward1", c + "rewards/reward2"});
}

void PetInfoDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void PetInfoDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  const PetInfoArgs open = args.As<PetInfoArgs>(this);
  PetMgr& pets = PetMgr::S();
  _pet = open.pet;
  SetSprite(bg, _pet == PetTypeEnum::Reindeer ? "bg_xmas" : "bg_pet");
  SetSprite(lvImg, PetMgr::GetLvImg(_pet == PetTypeEnum::Reindeer));
  _isCanSwap = open.canSwap;
  _info = pets.GetPetInfo(_pet);
  if (PetSinewItem* sinew = petSinewItem.get()) {
    // Init may leave the graphic without a skeleton, which is why the animation state is touched
    // only after valid() holds. Track 0 gets the idle animation as a loop.
    sinew->Init(_pet, true);
    if (engine::SkeletonGraphic* g = sinew->SinewGraphic.get(); g && g->valid())
      g->animationState()->SetAnimation(0, pets.GetIdleName(_pet), true);
  }
  // A card passes canSwap as false when its pet is the current one, so that pet's dialog has no
  // swap button.
  if (engine::Button* swap = swapBtn.get()) swap->gameObject()->SetActive(_isCanSwap);
  SetSprite(featureIcon, _info.featureIcon);
  SetSprite(progressSilder, _info.grade == PetGradeEnum::Epic ? PetMgr::GetEpicProgressImg()
                                                              : PetMgr::GetNormalProgressImg());
  SetSprite(levelbg, PetMgr::GetPetLevelBg(_info.grade));
  SetLabel(petLevel, "LEVEL " + std::to_string(_info.curLevel));
  SetLabel(levelDesc, pets.GetGradeDesc(_pet));
  if (engine::Image* fill = progressSilder.get()) fill->set_fillAmount(_info.curProgress);
  SetLabel(progress, std::to_string(_info.haveNum) + "/" + std::to_string(_info.needNum));
  SetLabel(progressLv, "Lv " + std::to_string(pets.GetNextLevel(_pet, _info.curPetCount)));
  SetLabel(petName, _info.name);
  // Ends at the shorter list: with two bound cells, a third reward would have no place and is not
  // shown.
  for (size_t i = 0; i < _info.reward.size() && i < rewardItems.size(); ++i)
    if (PetRewardItem* cell = rewardItems[i].get()) cell->Init(_info.reward[i]);
}

void PetInfoDialogPanel::OnClickSwap() {
  PetMgr& pets = PetMgr::S();
  const PetState state = pets.petData().GetState();
  auto* ui = TesselFramework::UIMgr::S();
  // No change of pet happens on this route; both ids are handed over, the current pet's and this
  // dialog's.
  if (state == PetState::Feeding || state == PetState::FeedEnd) {
    CloseSelfPanel();
    if (ui)
      ui->OpenDialogPanel<PetSwapDialogPanel>(
          PetSwapArgs{.current = pets.petData().currentPetId, .chosen = _pet});
    return;
  }
  GameReportEvents::ChangePet(std::string(base::EnumName(_pet)));
  EventReportMgr::S().ReportEventByConfig("swap_pet_suc");
  // Set before the event goes out: PetMainPanel answers RefreshPetMainPanel by reading the model
  // again, and would draw the former pet if the change came after.
  pets.SetCurPet(_pet);
  TesselFramework::EnumEventSystem::S().Send(EventID::RefreshPetMainPanel);
  CloseSelfPanel();
}

void PetInfoDialogPanel::OnClickClose() {
  CloseSelfPanel();
}

}  // namespace MainGame
