/*
 * Draws single pets and rewards as small reusable views: a card, an animated skeleton and a reward
 * cell. The card and the skeleton keep a pet type and look the rest up in PetMgr, while the cell
 * is handed a PropItem. Init, or InitOnlyInfo for a picture card, comes first, because later
 * updates work from what it stored. Taps on a card lead to PetInfoDialogPanel or to the tip of
 * PetMainPanel. Callbacks of timers and tweens hold an engine::Ref and test it, so one that fires
 * after its view is gone does nothing.
 */
#include "collections/pets/screens/PetItems.h"

#include <string>

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetInfoDialogPanel.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "engine/GameObject.h"
#include "engine/setup/AssetKinds.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/DateHelper.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

std::shared_ptr<engine::Sprite> PetSprite(const std::string& name) {
  return TesselFramework::SpriteLoader::S().GetSpriteByName(name);
}

void SetSprite(const engine::Ref<engine::Image>& ref, const std::string& name) {
  if (engine::Image* image = ref.get()) image->set_sprite(PetSprite(name));
}

void SetLabel(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

std::string LevelText(int32_t level) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr("level") + " " + std::to_string(level);
}

}  // namespace

// --- PetCardItem ---------------------------------------------------------------------------------

void PetCardItem::DescribeView(engine::ViewFields<PetCardItem>& v) {
  v.Bind<&PetCardItem::itemBtn>("+itemBtn");
  v.Bind<&PetCardItem::title>("+itemBtn/+title");
  v.Bind<&PetCardItem::icon>("+itemBtn/+icon");
  v.Bind<&PetCardItem::petIcon>("+itemBtn/+petIcon");
  v.Bind<&PetCardItem::lockIcon>("+itemBtn/+lockIcon");
}

void PetCardItem::Awake() {}

void PetCardItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// Each call adds a click listener, so it is meant to run once per card, as
// PetMainPanel::BuildCards does. The type is stored before RefreshUI, which looks the pet up by
// it.
void PetCardItem::Init(PetTypeEnum pet) {
  if (engine::Button* button = itemBtn.get())
    button->onClick().AddListener({this, &PetCardItem::OnItemClick});
  petType = pet;
  // The reindeer comes right after the incubator.
  if (pet == PetTypeEnum::Reindeer) transform()->SetSiblingIndex(1);
  RefreshUI();
}

// Also empties the handle, so that the next call finds no active timer. RefreshUI calls this
// early; otherwise a countdown left from feeding would go on overwriting the level in the title.
void PetCardItem::StopTimer() {
  if (_timer.IsActive()) _timer.Kill();
  _timer = {};
}

void PetCardItem::RefreshUI() {
  PetMgr& pets = PetMgr::S();
  SetSprite(petIcon, pets.GetPetImg(petType));
  // The locked branch tints this picture dark, so the tint is taken off first; a card that goes
  // from locked to owned would otherwise stay a silhouette.
  if (engine::Image* picture = petIcon.get()) picture->set_color(engine::Color::white());
  StopTimer();
  const int32_t level = pets.GetPetLevel(petType);
  auto shown = [](engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
  };
  if (level <= 0) {
    if (engine::GameObject* lock = lockIcon.get()) lock->SetActive(true);
    shown(title.get(), false);
    if (engine::Button* button = itemBtn.get())
      if (auto* face = button->gameObject()->GetComponent<engine::Image>())
        face->set_sprite(PetSprite("pet_card3"));
    SetSprite(icon, pets.GetFeatureIcon(petType));
    if (engine::Image* picture = petIcon.get()) picture->set_color(_blackColor);
    m_Face = "locked";
  } else {
    if (engine::GameObject* lock = lockIcon.get()) lock->SetActive(false);
    shown(title.get(), true);
    // Read from PetMgr's model, so the model has to be brought up to date before the cards are
    // refreshed, as PetMainPanel::OnRefreshEvent does.
    const bool current = pets.model()->curPet == petType;
    if (engine::Button* button = itemBtn.get())
      if (auto* face = button->gameObject()->GetComponent<engine::Image>())
        face->set_sprite(PetSprite(current ? "pet_card1" : "pet_card2"));
    // Only the current pet can show the countdown. The title is left to RefreshTime here, and the
    // timer keeps calling it until a later RefreshUI stops it.
    if (current && pets.petData().GetState() == PetState::Feeding) {
      SetSprite(icon, "ic_blueclock");
      _timer = TesselFramework::GlideHelper::AddTimer(
          -1, 1,
          [self = engine::Ref<PetCardItem>(this)] {
            if (PetCardItem* card = self.get()) card->RefreshTime();
          },
          gameObject(), true);
      m_Face = "feeding";
    } else {
      SetLabel(title, LevelText(level));
      SetSprite(icon, pets.GetFeatureIcon(petType));
      m_Face = current ? "current" : "owned";
    }
  }
  // The Christmas pet's card shows once the Christmas feature was ever unlocked.
  if (pets.GetGrade(petType) == PetGradeEnum::Epic)
    gameObject()->SetActive(PetMainPanel::IsXmasEverUnlocked());
}

void PetCardItem::RefreshTime() {
  SetLabel(title,
           TesselFramework::DateHelper::FormatLeftTimeTwo(PetMgr::S().petData().GetLeftTime()));
}

void PetCardItem::OnItemClick() {
  EventReportMgr::S().ReportEventByConfig("click_different_pet");
  PetMgr& pets = PetMgr::S();
  auto* ui = TesselFramework::UIMgr::S();
  // A pet at level 0 other than the reindeer opens nothing, but the tap is still reported and a
  // pending click action still runs.
  if (ui && pets.GetPetLevel(petType) > 0) {
    ui->OpenPanel<PetInfoDialogPanel>(
        PetInfoArgs{.pet = petType, .canSwap = petType != pets.petData().currentPetId});
  } else if (ui && petType == PetTypeEnum::Reindeer) {
    if (PetMainPanel* page = ui->FindPanel<PetMainPanel>()) page->ShowTipPop();
  }
  // The action is taken out of the member before it runs, so it fires once and may itself register
  // a new one without losing it.
  if (m_ClickAction) std::exchange(m_ClickAction, nullptr)();
}

// Adds no listener, starts no timer and does not check the level: a pet at level 0 would get an
// owned card reading LEVEL 0, so it suits owned pets only.
void PetCardItem::InitOnlyInfo(PetTypeEnum pet) {
  if (engine::Button* button = itemBtn.get()) {
    button->set_interactable(false);
    if (auto* face = button->gameObject()->GetComponent<engine::Image>())
      face->set_sprite(PetSprite("pet_card2"));
  }
  petType = pet;
  if (engine::GameObject* lock = lockIcon.get()) lock->SetActive(false);
  SetLabel(title, "LEVEL " + std::to_string(PetMgr::S().GetPetLevel(pet)));
  SetSprite(icon, PetMgr::S().GetFeatureIcon(pet));
  SetSprite(petIcon, PetMgr::S().GetPetImg(pet));
  if (engine::Image* picture = petIcon.get()) picture->set_color(engine::Color::white());
  m_Face = "owned";
}

// --- PetSinewItem --------------------------------------------------------------------------------

void PetSinewItem::DescribeView(engine::ViewFields<PetSinewItem>& v) {
  v.Bind<&PetSinewItem::SinewGraphic>("+petSinew");
}

void PetSinewItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// Returns early for the pet already shown, which spares a reload but also ignores isHatch; to move
// the same pet, call UpdatePos. The pet is stored only once the graphic is there, so a call made
// too soon can be repeated, and before UpdatePos, which looks the place up by it.
void PetSinewItem::Init(PetTypeEnum pet, bool isHatch) {
  if (pet == PetTypeEnum::None || pet == _curPet) return;
  engine::SkeletonGraphic* graphic = SinewGraphic.get();
  if (!graphic) return;
  std::string error;
  auto asset = engine::AssetSource::current().Load<engine::SkeletonDataAsset>(
      "Skeletons/Pets/" + PetMgr::S().GetSinew(pet), &error);
  // A missing skeleton leaves the graphic empty; the loader has said why.
  graphic->set_skeletonDataAsset(asset);
  graphic->Initialize(true);
  _curPet = pet;
  UpdatePos(isHatch);
}

void PetSinewItem::UpdatePos(bool isHatch) {
  engine::SkeletonGraphic* graphic = SinewGraphic.get();
  if (!graphic) return;
  const auto [x, y] = isHatch ? PetMgr::S().GetEatPos(_curPet) : PetMgr::S().GetPetPos(_curPet);
  engine::Transform* t = graphic->transform();
  // Only x and y are configured; z is kept as the view has it.
  t->set_localPosition({x, y, t->localPosition().z});
}

// --- PetRewardItem -------------------------------------------------------------------------------

void PetRewardItem::DescribeView(engine::ViewFields<PetRewardItem>& v) {
  v.Bind<&PetRewardItem::icon>("Image (1)/+icon");
  v.Bind<&PetRewardItem::num>("Image (1)/+num");
  v.Bind<&PetRewardItem::effect>("Image (1)/+effect");
}

void PetRewardItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void PetRewardItem::Init(const PropItem& reward) {
  if (engine::Image* image = icon.get()) image->set_sprite(reward.icon());
  _count = reward.count;
  SetLabel(num, std::to_string(reward.count));
}

// Counts from the count Init stored to the new one. After Init with 20, a reward of 30 runs the
// label from 20 to 30, while 20 or 15 returns at the first line without sound or sparkle.
void PetRewardItem::Refresh(const PropItem& reward) {
  if (_count >= reward.count) return;
  if (engine::GameObject* sparkle = effect.get()) sparkle->SetActive(true);
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound("light_fly");
  const int32_t to = reward.count;
  engine::Tweens::FromTo(_count, to, 1.6f,
                         [self = engine::Ref<PetRewardItem>(this)](int value) {
                           if (PetRewardItem* cell = self.get())
                             SetLabel(cell->num, std::to_string(value));
                         })
      .OnComplete([self = engine::Ref<PetRewardItem>(this), to] {
        PetRewardItem* cell = self.get();
        if (!cell) return;
        // Writes the target itself, so the label ends on the exact count whatever the last tween
        // step gave.
        SetLabel(cell->num, std::to_string(to));
        if (engine::GameObject* sparkle = cell->effect.get()) sparkle->SetActive(false);
      })
      .SetLink(gameObject());
}

}  // namespace MainGame
