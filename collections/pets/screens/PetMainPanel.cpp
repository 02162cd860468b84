// The pet page. Sections: view, opening, the pet panel, the cards, the incubator and the hatch,
// the guide and the tip, the dump.
#include "collections/pets/screens/PetMainPanel.h"

#include <string>

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetGuideDialogPanel.h"
#include "collections/pets/screens/PetHatchPanel.h"
#include "collections/pets/screens/PetItems.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/GameMgr.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// Paths in the page's view tree. kPet and kList both lie below kContent, so moving the scroll
// content means changing all three.
constexpr const char* kContent = "safeArea/ScrollView/Viewport/++panelContent/";
constexpr const char* kPet =
    "safeArea/ScrollView/Viewport/++panelContent/petPanel/+petPanelContent/";
constexpr const char* kList = "safeArea/ScrollView/Viewport/++panelContent/PetList/++petContent/";

void Report(const char* name) {
  EventReportMgr::S().ReportEventByConfig(name);
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
  return TesselFramework::SpriteLoader::S().GetSpriteByName(name);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

}  // namespace

// Accepts exactly 1, true, 0 and false; the match is case-sensitive, so True gives nullopt and the
// message. error may be null, and is left untouched on success.
std::optional<PetMainArgs> PetMainArgs::FromText(std::string_view text, std::string* error) {
  if (text == "1" || text == "true") return PetMainArgs{.fromUnlockGuide = true};
  if (text == "0" || text == "false") return PetMainArgs{};
  if (error)
    *error =
        "takes whether the unlock guide led here, true or false, not '" + std::string(text) + "'";
  return std::nullopt;
}

// The grey shader, made once per look.
std::shared_ptr<engine::Material> PetMainPanel::GrayMaterial() {
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find("UIGrayShader");
  if (!shader) shader = engine::Shader::Register("UIGrayShader");
  auto material = std::make_shared<engine::Material>(shader);
  // The usual luma weights for red, green and blue; 0.3 + 0.59 + 0.11 is 1.
  material->SetColor("_GrayColor", engine::Color{0.3f, 0.59f, 0.11f, 1});
  return material;
}

// --- View ----------------------------------------------------------------------------------------

void PetMainPanel::DescribeView(engine::ViewFields<PetMainPanel>& v) {
  using P = PetMainPanel;
  // Copied into std::string because a C string constant and a literal cannot be joined with +.
  const std::string content = kContent, pet = kPet, list = kList;
  v.Include<AbstractPanel>();
  v.Bind<&P::backBtn>("safeArea/+backBtn").OnClick<&P::OnClickBack>();
  v.Bind<&P::sunlightCount>("safeArea/sunlight/+sunlightCount");
  v.Bind<&P::guideBtn>("safeArea/+guideBtn").OnClick<&P::OnClickGuide>();
  v.Bind<&P::bg>(content + "petPanel/Image/+bg");
  v.Bind<&P::petPanelContent>(content + "petPanel/+petPanelContent");
  v.Bind<&P::featureIcon>(pet + "lv/+featureIcon");
  v.Bind<&P::petLevel>(pet + "lv/+petLevel");
  v.Bind<&P::levelbg>(pet + "lv/+levelbg");
  v.Bind<&P::levelDesc>(pet + "lv/+levelbg/+levelDesc");
  v.Bind<&P::petName>(pet + "title/+petName");
  v.Bind<&P::progressSilder>(pet + "progress/+progressSilder");
  v.Bind<&P::progress>(pet + "progress/+progress");
  v.Bind<&P::lvImg>(pet + "progress/+lvImg");
  v.Bind<&P::progressLv>(pet + "progress/+lvImg/+progressLv");
  v.Bind<&P::petSinewContent>(pet + "+petSinewContent").OnClick<&P::OnClickPet>();
  v.Bind<&P::petSinewItem>(pet + "+petSinewContent/+petSinewItem");
  v.Bind<&P::rewardItems>({pet + "rewards/reward1", pet + "rewards/reward2"});
  v.Bind<&P::petContent>(content + "PetList/++petContent");
  v.Bind<&P::incubatorBtn>(list + "+incubatorBtn").OnClick<&P::OnClickIncubator>();
  v.Bind<&P::sunLightBg>(list + "+incubatorBtn/+sunLightBg");
  v.Bind<&P::sunlightIcon>(list + "+incubatorBtn/+sunLightBg/+sunlightIcon");
  v.Bind<&P::sunLightNum>(list + "+incubatorBtn/+sunLightNum");
  v.Bind<&P::hatchRed>(list + "+incubatorBtn/+hatchRed");
  v.Bind<&P::guidePanel>("safeArea/+guidePanel");
  // A second hatch button that lives in the guide layer. ShowFirstGuide lays it over the
  // incubator, and it takes the guided route through Hatch.
  v.Bind<&P::guideHatchBtn>("safeArea/+guidePanel/+guideHatchBtn").OnClick<&P::OnClickGuideHatch>();
  v.Bind<&P::guideSunLightBg>("safeArea/+guidePanel/+guideHatchBtn/+guideSunLightBg");
  v.Bind<&P::guideSunlightIcon>(
      "safeArea/+guidePanel/+guideHatchBtn/+guideSunLightBg/+guideSunlightIcon");
  v.Bind<&P::guideSunLightNum>("safeArea/+guidePanel/+guideHatchBtn/+guideSunLightNum");
  v.Bind<&P::xmasGuide>("+xmasGuide");
  v.Bind<&P::hand>("+xmasGuide/+hand");
  v.Bind<&P::xmasDes>("+xmasGuide/+xmasDes");
  v.Bind<&P::tipPop>("+tipPop");
  v.Bind<&P::tipCloseBtn>("+tipPop/+tipCloseBtn").OnClick<&P::HideTipPop>();
  v.Bind<&P::goBtn>("+tipPop/+goBtn").OnClick<&P::OnClickGo>();
}

// --- Opening -------------------------------------------------------------------------------------

void PetMainPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
  // Must exist before the first RefreshIncubator: a null material means the normal look there, so
  // an incubator the player cannot pay for would not turn grey.
  m_GrayMaterial = GrayMaterial();
  // Needed ahead of OnPanelOpen, since RefreshPetPanel hides the pet and BuildCards makes no cards
  // while _model is null.
  _model = PetMgr::S().GetLatestAndUpdateModel();
  RegisterEvent(EventID::RefreshPetMainPanel,
                TesselFramework::OnEvent(this, &PetMainPanel::OnRefreshEvent));
}

void PetMainPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  RefreshPetPanel();
  BuildCards();
  RefreshIncubator();
  if (engine::GameObject* layer = guidePanel.get()) layer->SetActive(false);
  if (engine::GameObject* tip = tipPop.get()) tip->SetActive(false);
  if (engine::GameObject* layer = xmasGuide.get()) layer->SetActive(false);
  if (args.As<PetMainArgs>(this).fromUnlockGuide) {
    // Provides for the first egg: exactly one egg's price is added, so the guided hatch can be
    // paid for even from a count of 0. RefreshIncubator has already run, so it runs again to show
    // the new count.
    PropMgr::S().AddProp(PropEnum::SunLight, kEggPrice, false);
    RefreshIncubator();
    // Comes after RefreshIncubator, which sets this mark from IsCanHatch and could light it again;
    // the guide starts with it off.
    if (engine::GameObject* red = hatchRed.get()) red->SetActive(false);
    Report("enter_pet_page_first_time");
    TesselFramework::CustomExtensions::CallWithDelay(this, 0.8f,
                                                     [self = engine::Ref<PetMainPanel>(this)] {
                                                       if (PetMainPanel* p = self.get())
                                                         p->ShowFirstGuide();
                                                     });
  }
  Report("enter_pet_page");
}

void PetMainPanel::OnRefreshEvent(int32_t, TesselFramework::EventArgs&) {
  // The model comes first because the redraws read it. Existing cards are only redrawn, none are
  // added.
  _model = PetMgr::S().GetLatestAndUpdateModel();
  RefreshPetPanel();
  RefreshCards();
  RefreshIncubator();
}

void PetMainPanel::OnClickBack() {
  CloseSelfPanel();
  GameMgr::S().BackToHome(0);
}

void PetMainPanel::OnClickGuide() {
  if (auto* ui = TesselFramework::UIMgr::S()) ui->OpenPanel<PetGuideDialogPanel>();
}

// --- The pet panel -------------------------------------------------------------------------------

void PetMainPanel::RefreshPetPanel() {
  // No model and no current pet are treated alike: the pet area is hidden and its widgets are left
  // as they were.
  const PetTypeEnum pet = _model ? _model->curPet : PetTypeEnum::None;
  engine::GameObject* content = petPanelContent.get();
  if (pet == PetTypeEnum::None) {
    if (content) content->SetActive(false);
    return;
  }
  PetMgr& pets = PetMgr::S();
  if (engine::Image* image = bg.get())
    image->set_sprite(Sprite(pet == PetTypeEnum::Reindeer ? "bg_xmas" : "bg_pet"));
  if (engine::Image* image = lvImg.get())
    image->set_sprite(Sprite(PetMgr::GetLvImg(pet == PetTypeEnum::Reindeer)));
  // Skipped while the pet is unchanged. Every refresh would otherwise set the idle animation on
  // track 0 again and cut off an eating animation in progress.
  if (_sinewPet != pet) {
    if (PetSinewItem* sinew = petSinewItem.get()) {
      sinew->Init(pet, true);
      if (engine::SkeletonGraphic* g = sinew->SinewGraphic.get(); g && g->valid())
        g->animationState()->SetAnimation(0, pets.GetIdleName(pet), true);
    }
    _sinewPet = pet;
  }
  if (content) content->SetActive(true);
  const PetGradeEnum grade = pets.GetGrade(pet);
  if (engine::Image* image = featureIcon.get()) image->set_sprite(Sprite(pets.GetFeatureIcon(pet)));
  if (engine::Image* fill = progressSilder.get()) {
    fill->set_sprite(Sprite(grade == PetGradeEnum::Epic ? PetMgr::GetEpicProgressImg()
                                                        : PetMgr::GetNormalProgressImg()));
    fill->set_fillAmount(_model->curProgress);
  }
  if (engine::Image* image = levelbg.get()) image->set_sprite(Sprite(PetMgr::GetPetLevelBg(grade)));
  SetText(petName, pets.GetName(pet));
  SetText(levelDesc, pets.GetGradeDesc(pet));
  SetText(petLevel, TesselFramework::I18NMgr::S().GetCurrentLanguageStr("level") + " " +
                        std::to_string(_model->curLevel));
  SetText(progress, std::to_string(_model->haveNum) + "/" + std::to_string(_model->needNum));
  SetText(progressLv, "Lv " + std::to_string(pets.GetNextLevel(pet)));
  const std::vector<PropItem> rewards = _model->GetReward();
  for (size_t i = 0; i < rewards.size() && i < rewardItems.size(); ++i)
    if (PetRewardItem* cell = rewardItems[i].get()) cell->Init(rewards[i]);
}

// _isCanCLick lets one eating animation run at a time: it drops when the animation starts and
// rises when it completes. The tests for a usable graphic come before it drops, so an early return
// cannot leave taps blocked.
void PetMainPanel::OnClickPet() {
  if (!_isCanCLick || _sinewPet == PetTypeEnum::None) return;
  PetSinewItem* sinew = petSinewItem.get();
  engine::SkeletonGraphic* graphic = sinew ? sinew->SinewGraphic.get() : nullptr;
  if (!graphic || !graphic->valid()) return;
  _isCanCLick = false;
  PetMgr& pets = PetMgr::S();
  auto entry = graphic->animationState()->SetAnimation(0, pets.GetEatName(_sinewPet), false);
  if (entry)
    entry->onComplete = [self = engine::Ref<PetMainPanel>(this)](engine::TrackEntry&) {
      if (PetMainPanel* p = self.get()) p->_isCanCLick = true;
    };
  // Queued on the same track behind the eating animation, so the pet falls back to its idle loop
  // without the completion callback having to start it.
  graphic->animationState()->AddAnimation(0, pets.GetIdleName(_sinewPet), true, 0);
}

// --- The cards -----------------------------------------------------------------------------------

bool PetMainPanel::IsXmasEverUnlocked() {
  return FunctionMgr::S().IsFunctionUnlock(FunctionMgr::FunctionEnum::XMas);
}

// Appends to _cardItems without clearing it, so it relies on a single run per page object. Later
// changes go through RefreshCards.
void PetMainPanel::BuildCards() {
  auto tmpl = LoadPageRes("Resources/UI/Widgets/PetCardItem").As<engine::UITemplate>();
  engine::RectTransform* parent = petContent.get();
  if (!tmpl || !parent || !_model) return;
  for (PetTypeEnum pet : _model->pets) {
    if (pet == PetTypeEnum::Reindeer && !IsXmasEverUnlocked()) continue;
    engine::GameObject* copy = engine::Instantiate(*tmpl, parent);
    if (!copy) continue;
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    if (auto* card = copy->GetComponent<PetCardItem>()) {
      card->Init(pet);
      _cardItems.emplace_back(card);
    }
  }
  PetData& data = PetMgr::S().petData();
  PetCardItem* reindeer = nullptr;
  for (const engine::Ref<PetCardItem>& ref : _cardItems)
    if (PetCardItem* card = ref.get(); card && card->petType == PetTypeEnum::Reindeer)
      reindeer = card;
  // Needs an owned reindeer and guide step 4. The step moves to 5 before anything is shown, so the
  // guide is not offered again even if the page closes before the delayed call.
  if (reindeer && data.guideStep == 4 && data.CopiesOf(PetTypeEnum::Reindeer) > 0) {
    data.SetFinishGuideStep(5);
    // Delayed because OnPanelOpen hides xmasGuide after BuildCards returns; a layer shown directly
    // from here would be switched off again.
    TesselFramework::CustomExtensions::CallWithDelay(
        this, -1,
        [self = engine::Ref<PetMainPanel>(this), card = engine::Ref<PetCardItem>(reindeer)] {
          PetMainPanel* p = self.get();
          if (p && card.get()) p->ShowXmasCardGuide(card.get());
        });
  }
}

// Lifts the card out of the grid into the overlay layer, with a hand pointing at it, until
// HideXmasCardGuide puts it back. Unless layer, hand and grid are all there, nothing is changed.
void PetMainPanel::ShowXmasCardGuide(PetCardItem* card) {
  engine::GameObject* layer = xmasGuide.get();
  engine::RectTransform* pointer = hand.get();
  engine::RectTransform* grid = petContent.get();
  if (!layer || !pointer || !grid) return;
  // The grid layout is switched off before the card leaves; otherwise it would close the gap and
  // shift the remaining cards.
  if (auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>())
    layout->set_enabled(false);
  layer->SetActive(true);
  // Read before SetParent, as the index in the grid is lost afterwards; HideXmasCardGuide needs it
  // to return the card to its slot.
  m_SiblingIndex = card->transform()->GetSiblingIndex();
  m_GuidedCard = card;
  card->transform()->SetParent(layer->transform(), true);
  card->transform()->SetSiblingIndex(1);
  // Taken after the move, so it is in the layer's coordinates, which the hand shares as a child of
  // that layer. For a card at (100, -200) the hand starts at (222, -150) and swings to x 242 and
  // back, 0.5 s each way, and the text is set to y 117.
  const engine::Vector3 at = card->transform()->localPosition();
  pointer->set_localPosition({at.x + 122, at.y + 50, at.z});
  engine::TweenLocalMoveX(pointer, at.x + 122 + 20, 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetLink(pointer->gameObject());
  if (engine::RectTransform* text = xmasDes.get())
    text->set_anchoredPosition({text->anchoredPosition().x, pointer->localPosition().y + 267});
  // The next tap on the card ends the guide. PetCardItem::OnItemClick runs this after it has dealt
  // with opening the info dialog.
  card->AddClickAction([self = engine::Ref<PetMainPanel>(this)] {
    if (PetMainPanel* p = self.get()) p->HideXmasCardGuide();
  });
}

// Undoes ShowXmasCardGuide. If the card is gone, the layer is still hidden and the layout still
// switched on.
void PetMainPanel::HideXmasCardGuide() {
  PetCardItem* card = m_GuidedCard.get();
  engine::RectTransform* grid = petContent.get();
  if (card && grid) {
    card->transform()->SetParent(grid, true);
    card->transform()->SetSiblingIndex(m_SiblingIndex);
  }
  m_GuidedCard = {};
  if (engine::GameObject* layer = xmasGuide.get()) layer->SetActive(false);
  // Comes last, so the layout arranges the grid with the card already back at its old index.
  if (grid)
    if (auto* layout = grid->gameObject()->GetComponent<engine::GridLayoutGroup>())
      layout->set_enabled(true);
}

void PetMainPanel::RefreshCards() {
  for (const engine::Ref<PetCardItem>& ref : _cardItems)
    if (PetCardItem* card = ref.get()) card->RefreshUI();
}

// --- The incubator and the hatch -----------------------------------------------------------------

void PetMainPanel::RefreshIncubator() {
  // Owning exactly kEggPrice is enough; one less gives the grey material to the incubator's two
  // images and to their copies in the guide.
  const int32_t owned = PropMgr::S().GetPropCount(PropEnum::SunLight);
  SetText(sunlightCount, std::to_string(owned));
  SetText(sunLightNum, std::to_string(kEggPrice));
  SetText(guideSunLightNum, std::to_string(kEggPrice));
  const std::shared_ptr<engine::Material> look = owned < kEggPrice ? m_GrayMaterial : nullptr;
  for (const engine::Ref<engine::Image>* ref :
       {&sunLightBg, &sunlightIcon, &guideSunLightBg, &guideSunlightIcon})
    if (engine::Image* image = ref->get()) image->set_material(look);
  if (engine::GameObject* red = hatchRed.get()) red->SetActive(PetMgr::S().IsCanHatch());
}

void PetMainPanel::OnClickGuideHatch() {
  Report("hatch_egg_first_time");
  // Hidden before the hatch, so the layer goes even when Hatch stops for lack of sunlight.
  if (engine::GameObject* layer = guidePanel.get()) layer->SetActive(false);
  Hatch(true);
}

// Payment comes first, and a refused payment ends the method with no pet given. After it a pet is
// drawn by RandomPet, added once and shown in PetHatchPanel, and the page behind is redrawn.
void PetMainPanel::Hatch(bool isGuide) {
  // Sent before the payment, so it counts refused attempts too; collect_pet_first_time below is
  // sent only after an egg is paid for.
  Report("hatch_egg");
  if (!PropMgr::S().CostProp(PropEnum::SunLight, kEggPrice, true)) {
    // The sunlight tip belongs to the sunlight booster's dialogs, which the game has not yet.
    TesselFramework::Log::i("pets: too little sunlight for an egg");
    return;
  }
  if (isGuide) Report("collect_pet_first_time");
  PetMgr& pets = PetMgr::S();
  const PetTypeEnum pet = pets.RandomPet();
  pets.AddPet(pet, 1);
  if (auto* ui = TesselFramework::UIMgr::S())
    ui->OpenPanel<PetHatchPanel>(PetHatchArgs{.model = pets.CreateHatchModel(pet, 1)});
  pets.GetLatestAndUpdateModel();
  RefreshPetPanel();
  RefreshCards();
  RefreshIncubator();
}

// --- The guide and the tip -----------------------------------------------------------------------

void PetMainPanel::ShowFirstGuide() {
  Report("guide_show_first_time");
  if (auto* ui = TesselFramework::UIMgr::S()) ui->OpenPanel<PetGuideDialogPanel>();
  // The layer is switched on along with the guide dialog, so it is already there once that dialog
  // closes.
  if (engine::GameObject* layer = guidePanel.get()) layer->SetActive(true);
  engine::Button* copy = guideHatchBtn.get();
  engine::Button* incubator = incubatorBtn.get();
  // World positions are used because the two buttons have different parents; this puts the guide's
  // button over the incubator.
  if (copy && incubator) copy->transform()->set_position(incubator->transform()->position());
}

void PetMainPanel::ShowTipPop() {
  engine::GameObject* tip = tipPop.get();
  // Repeated taps on the locked reindeer card end here while the tip is up, so the opening
  // animation is not restarted.
  if (!tip || tip->activeSelf()) return;
  tip->SetActive(true);
  tip->transform()->set_localScale({0, 0, 0});
  engine::TweenScale(tip->transform(), 1, 0.3f).SetEase(engine::Ease::InOutBack).SetLink(tip);
}

void PetMainPanel::HideTipPop() {
  engine::GameObject* tip = tipPop.get();
  if (!tip || !tip->activeSelf()) return;
  // The tip stays active until the shrinking ends, so ShowTipPop ignores a tap during these 0.3 s.
  engine::TweenScale(tip->transform(), 0, 0.3f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([t = engine::Ref<engine::GameObject>(tip)] {
        if (engine::GameObject* live = t.get()) live->SetActive(false);
      })
      .SetLink(tip);
}

void PetMainPanel::OnClickGo() {
  // The Christmas-pet screen is the seasonal events'; until it is built the page stays.
  HideTipPop();
  TesselFramework::Log::i("pets: the Christmas pet screen is not part of the game yet");
}

// --- The dump ------------------------------------------------------------------------------------

nlohmann::json PetMainPanel::StateJson() const {
  // Reports the page as it stands: each flag is an object's own active state, a missing object
  // counts as not shown, and cards that no longer exist are left out. Without a model the pet is
  // None.
  nlohmann::json cards = nlohmann::json::array();
  for (const engine::Ref<PetCardItem>& ref : _cardItems)
    if (const PetCardItem* card = ref.get())
      cards.push_back({{"pet", base::EnumText(card->petType)}, {"face", card->Face()}});
  const engine::GameObject* content = petPanelContent.get();
  const engine::GameObject* layer = guidePanel.get();
  const engine::GameObject* tip = tipPop.get();
  return {{"pet", base::EnumText(_model ? _model->curPet : PetTypeEnum::None)},
          {"petShown", content && content->activeSelf()},
          {"cards", cards},
          {"guide", layer && layer->activeSelf()},
          {"xmasGuide", xmasGuide.get() && xmasGuide->activeSelf()},
          {"tip", tip && tip->activeSelf()}};
}

}  // namespace MainGame
