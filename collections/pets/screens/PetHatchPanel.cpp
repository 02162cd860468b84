// The hatch screen. Sections: view, opening, the egg, the pet sequence, guides and closing, the
// dump.
#include "collections/pets/screens/PetHatchPanel.h"

#include <algorithm>
#include <string>

#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetItems.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "services/GameReportEvents.h"

namespace MainGame {

namespace {

// An empty reference is skipped, as a null object or audio manager is in the helpers below, so the
// callers need no checks of their own.
void SetLabel(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

void Shown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void PlaySound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound(name);
}

std::string Fraction(int32_t have, int32_t need) {
  return std::to_string(have) + "/" + std::to_string(need);
}

// A need of 0 counts as a full bar, which also avoids the division by zero; 3 of 4 gives 0.75.
float FillOf(int32_t have, int32_t need) {
  return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.f;
}

}  // namespace

// --- View ----------------------------------------------------------------------------------------

void PetHatchPanel::DescribeView(engine::ViewFields<PetHatchPanel>& v) {
  using P = PetHatchPanel;
  const std::string egg = "Content/+eggPanel/";
  const std::string pet = "Content/+petPanel/";
  const std::string top = pet + "top/+PetSinewItem/";
  v.Include<AbstractPanel>();
  v.Bind<&P::bgBtn>("+bgBtn").OnClick<&P::OnClickBg>();
  v.Bind<&P::eggPanel>("Content/+eggPanel");
  v.Bind<&P::eggBtn>(egg + "+eggBtn").OnClick<&P::OnClickEgg>();
  v.Bind<&P::whitePanel>(egg + "+whitePanel");
  v.Bind<&P::eggSinew>(egg + "top/+eggSinew");
  v.Bind<&P::tapText>(egg + "btnLayout (1)/+tapText");
  v.Bind<&P::petPanel>("Content/+petPanel");
  v.Bind<&P::petSinewItem>(pet + "top/+PetSinewItem");
  v.Bind<&P::petDup>(top + "+petDup");
  v.Bind<&P::petdupbg>(top + "+petDup/+petdupbg");
  v.Bind<&P::addText>(top + "+petDup/+petdupbg/+addText");
  v.Bind<&P::petdupIcon>(top + "+petDup/+petdupIcon");
  v.Bind<&P::dupStartPos>(top + "+dupStartPos");
  v.Bind<&P::dupEndPos>(top + "+dupEndPos");
  v.Bind<&P::newIcon>(pet + "top/+newIcon");
  v.Bind<&P::dupGuide>(pet + "bom/+dupGuide");
  v.Bind<&P::dupGuidePanel>(pet + "bom/+dupGuide/+dupGuidePanel");
  v.Bind<&P::dupBtn>(pet + "bom/+dupGuide/+dupGuidePanel/+dupBtn").OnClick<&P::OnClickDup>();
  v.Bind<&P::progressSilder>(pet + "bom/progress/+progressSilder");
  v.Bind<&P::progress>(pet + "bom/progress/+progress");
  v.Bind<&P::lvImg>(pet + "bom/progress/+lvImg");
  v.Bind<&P::progressLv>(pet + "bom/progress/+lvImg/+progressLv");
  v.Bind<&P::petAvatar>(pet + "bom/progress/+petAvatar");
  v.Bind<&P::level>(pet + "bom/progress/+level");
  v.Bind<&P::differentGuide>(pet + "bom/+differentGuide");
  v.Bind<&P::diffGuidePanel>(pet + "bom/+differentGuide/+diffGuidePanel");
  v.Bind<&P::differentBtn>(pet + "bom/+differentGuide/+diffGuidePanel/+differentBtn")
      .OnClick<&P::OnClickDifferent>();
  v.Bind<&P::tapClaim>(pet + "btnLayout/+tapClaim");
  v.Bind<&P::rewardItems>({pet + "bom/rewards/reward1", pet + "bom/rewards/reward2"});
}

// --- Opening -------------------------------------------------------------------------------------

void PetHatchPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

// Without a model this returns before the back key is paused or a routine is started, and the
// other handlers check _model before they read it.
void PetHatchPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  _model = args.As<PetHatchArgs>(this).model;
  if (!_model) return;
  // Leaving waits until the screen allows it.
  TesselFramework::BackMgr::S().isPause = true;
  // Records that this panel holds the pause, so ResumeBackKey clears it once and never clears a
  // pause this panel did not set.
  m_BackPaused = true;
  Shown(tapText.get(), false);
  if (engine::CanvasGroup* badge = petDup.get()) badge->gameObject()->SetActive(false);
  // The background is the way to close by tapping, so it stays off until ShowClaimLater or a
  // guide's button turns it on.
  if (engine::Button* bgButton = bgBtn.get()) bgButton->set_interactable(false);
  SetLabel(addText, "+" + std::to_string(_model->addNum));
  InitUI();
  // The sound has a routine of its own because a tap on the egg stops m_Auto; inside AutoSequence
  // it would be lost with an early tap.
  StartCoroutine([](PetHatchPanel* self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.8f);
    (void)self;
    PlaySound("get_bonus");
  }(this));
  m_Auto = StartCoroutine(AutoSequence());
}

// Puts the screen in the state before the hatch: level, bar and rewards come from the model's
// before values, and PetSequence later moves them to the current ones.
void PetHatchPanel::InitUI() {
  PetMgr& pets = PetMgr::S();
  const PetTypeEnum pet = _model->pet;
  const bool epic = pets.GetGrade(pet) == PetGradeEnum::Epic;
  Shown(tapClaim.get(), false);
  Shown(petPanel.get(), false);
  Shown(eggPanel.get(), true);
  Shown(dupGuide.get(), false);
  Shown(differentGuide.get(), false);
  auto sprite = [](const std::string& name) {
    return TesselFramework::SpriteLoader::S().GetSpriteByName(name);
  };
  if (engine::Image* fill = progressSilder.get())
    fill->set_sprite(sprite(epic ? PetMgr::GetEpicProgressImg() : PetMgr::GetNormalProgressImg()));
  if (engine::Image* badge = lvImg.get()) badge->set_sprite(sprite(PetMgr::GetLvImg(epic)));
  if (PetSinewItem* sinew = petSinewItem.get()) {
    sinew->Init(pet, true);
    if (engine::SkeletonGraphic* g = sinew->SinewGraphic.get(); g && g->valid())
      g->animationState()->SetAnimation(0, pets.GetIdleName(pet), true);
  }
  for (const engine::Ref<engine::Image>* ref : {&petAvatar, &petdupIcon})
    if (engine::Image* image = ref->get()) image->set_sprite(sprite(pets.GetPetIcon(pet)));
  // GetReward takes a copy count, not a level, so the level before is first turned into its copy
  // count. PetSequence refreshes the same cells, matched by index, with the rewards of the current
  // count.
  const std::vector<PropItem> rewards =
      pets.GetReward(pet, pets.GetLevelChipCount(pet, _model->beforeLevel));
  // Bounded by both lists: a reward without a cell is not shown, and a cell without a reward keeps
  // what it had.
  for (size_t i = 0; i < rewards.size() && i < rewardItems.size(); ++i)
    if (PetRewardItem* cell = rewardItems[i].get()) cell->Init(rewards[i]);
  Shown(newIcon.get(), _model->isNew);
  m_ShownLevel = _model->beforeLevel;
  SetLabel(level, "LEVEL " + std::to_string(_model->beforeLevel));
  SetLabel(progress, Fraction(_model->beforeHaveNum, _model->beforeNeedNum));
  if (engine::Image* fill = progressSilder.get())
    fill->set_fillAmount(FillOf(_model->beforeHaveNum, _model->beforeNeedNum));
  SetLabel(progressLv, "Lv" + std::to_string(_model->BeforeNextLevel()));
}

// --- The egg -------------------------------------------------------------------------------------

engine::Routine PetHatchPanel::AutoSequence() {
  if (engine::Button* egg = eggBtn.get()) egg->set_interactable(false);
  if (_model->pet == PetTypeEnum::Reindeer)
    if (engine::SkeletonGraphic* g = eggSinew.get(); g && g->valid()) {
      // Changing the skin alone can leave the old attachments in the slots; the reset to the setup
      // pose makes them take those of the new skin.
      g->skeleton()->SetSkin("Egg3");
      g->skeleton()->SetSlotsToSetupPose();
    }
  co_await engine::WaitForSeconds(0.4f);
  if (engine::Button* egg = eggBtn.get()) egg->set_interactable(true);
  Shown(tapText.get(), true);
  co_await engine::WaitForSeconds(0.8f);
  co_await EggToPet(true);
}

void PetHatchPanel::OnClickEgg() {
  // Once the sequence has started a tap does nothing, so the Stop below can only cut the waiting
  // part of AutoSequence and never a running fade or pet sequence.
  if (!_model || m_PetSequenceStarted) return;
  m_Auto.Stop();
  if (engine::Button* egg = eggBtn.get()) egg->set_interactable(false);
  if (engine::SkeletonGraphic* g = eggSinew.get()) g->gameObject()->SetActive(false);
  StartCoroutine(EggToPet(true));
}

engine::Routine PetHatchPanel::EggToPet(bool thenPetSequence) {
  if (m_PetSequenceStarted) co_return;
  // Set before the first co_await, so a tap during the fade, or the automatic run after a tap,
  // finds it set and cannot start a second sequence.
  m_PetSequenceStarted = true;
  if (engine::Image* white = whitePanel.get()) {
    engine::Tween fade = engine::TweenFade(white, 0.5f, 0.3f).SetLink(gameObject());
    // The panels are swapped only after the fade has ended, so the white layer covers the change
    // from egg to pet.
    co_await fade;
  }
  Shown(eggPanel.get(), false);
  Shown(petPanel.get(), true);
  if (thenPetSequence) co_await PetSequence();
}

// --- The pet sequence ----------------------------------------------------------------------------

void PetHatchPanel::ShowClaimLater() {
  StartCoroutine([](PetHatchPanel* self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.8f);
    if (engine::Button* b = self->bgBtn.get()) b->set_interactable(true);
    Shown(self->tapClaim.get(), true);
  }(this));
}

// The panel is scaled to 0 before the guide becomes active; the other order could show it at full
// size for a moment before it grows. Without a panel the guide simply appears.
void PetHatchPanel::ShowGuide(engine::GameObject* guide, engine::RectTransform* panel) {
  PlaySound("btn_click");
  if (panel) panel->set_localScale({0, 0, 0});
  Shown(guide, true);
  if (panel) engine::TweenScale(panel, 1, 0.3f).SetLink(gameObject());
}

engine::Routine PetHatchPanel::PetSequence() {
  PetMgr& pets = PetMgr::S();
  const PetTypeEnum pet = _model->pet;
  // beforeLevel is at least 1, so a new pet that lands on level 1 reports nothing, while a rise
  // from 1 to 3 reports stages 2 and 3.
  for (int32_t stage = _model->beforeLevel + 1; stage <= _model->curLevel; ++stage) {
    GameReportEvents::ReportEventStageFinish("ChristmasPet", stage);
    ++m_StageEvents;
  }
  if (_model->isNew && pet != PetTypeEnum::Reindeer) {
    // Here the claim hint and the background tap are left to OnClickDifferent; the other branch
    // has no guide to dismiss and brings them by itself after a delay.
    if (_model->isDifferent) {
      co_await engine::WaitForSeconds(0.3f);
      ShowGuide(differentGuide.get(), diffGuidePanel.get());
      pets.petData().SetGuideDiff(true);
    } else {
      ShowClaimLater();
    }
    // A new pet that goes from level 1 to 2 ends here, with the bar as InitUI left it; one that
    // goes from 1 to 3 continues with the copy flight and the bar.
    if (_model->curLevel - _model->beforeLevel < 2) co_return;
  }
  // The copy flies into the avatar.
  engine::CanvasGroup* badge = petDup.get();
  engine::RectTransform* start = dupStartPos.get();
  engine::RectTransform* end = dupEndPos.get();
  engine::Image* avatar = petAvatar.get();
  // The flight needs all four objects; if one is missing it is skipped and the sequence goes
  // straight on to the bar.
  if (badge && start && end && avatar) {
    engine::Transform* t = badge->transform();
    t->set_position(start->position());
    if (engine::Image* icon = petdupIcon.get()) icon->transform()->set_localScale({1, 1, 1});
    // Made transparent before it is activated, so the badge fades in instead of popping up.
    badge->set_alpha(0);
    badge->gameObject()->SetActive(true);
    engine::Tween in = engine::TweenMove(t, end->position(), 0.25f)
                           .SetEase(engine::Ease::OutQuad)
                           .SetLink(gameObject());
    // Not awaited: the fade runs beside the move for the same 0.25 s, so waiting for the move
    // covers both.
    engine::TweenFade(badge, 1, 0.25f).SetLink(gameObject());
    co_await in;
    co_await engine::WaitForSeconds(0.7f);
    // The background also holds the "+n" text, so hiding it leaves only the pet's icon to fly.
    Shown(petdupbg.get(), false);
    const engine::Vector3 d = end->position();
    const engine::Vector3 a = avatar->transform()->position();
    // The controls are fractions of the way from d to the avatar a. With d at (0, 0) and a at
    // (100, 200), c1 is (90, 40) and c2 is (100, 180), so the badge first moves mostly sideways
    // and then mostly along y.
    const engine::Vector3 c1{d.x + (a.x - d.x) / 10 * 9, d.y + (a.y - d.y) / 10 * 2, 0};
    const engine::Vector3 c2{a.x, d.y + (a.y - d.y) / 10 * 9, 0};
    // A cubic curve from where the badge stands, through the two controls, to the avatar.
    engine::Tween path =
        engine::Tweens::FromTo(
            0.f, 1.f, 0.6f,
            [tr = engine::Ref<engine::Transform>(t), d, c1, c2, a](float u) {
              // The tween holds a reference, not the raw pointer, so a step that comes after the
              // badge is gone does nothing.
              engine::Transform* live = tr.get();
              if (!live) return;
              const float v = 1 - u;
              // Cubic Bezier weights: u = 0 gives p0, u = 1 gives p3, and u = 0.5 weighs the
              // points 1/8, 3/8, 3/8, 1/8, which puts the example above at (83.75, 107.5). Only x
              // and y follow the curve; z stays that of d.
              auto at = [&](float p0, float p1, float p2, float p3) {
                return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
              };
              live->set_position({at(d.x, c1.x, c2.x, a.x), at(d.y, c1.y, c2.y, a.y), d.z});
            })
            .SetEase(engine::Ease::Linear)
            .SetLink(gameObject());
    // The shrink lasts the same 0.6 s as the flight and runs beside it, so only the path is
    // awaited.
    if (engine::Image* icon = petdupIcon.get())
      engine::TweenScale(icon->transform(), 0.4f, 0.6f).SetLink(gameObject());
    co_await path;
    badge->gameObject()->SetActive(false);
    m_CopyFlew = true;
  }
  // The bar, level by level.
  float lastFill = FillOf(_model->beforeHaveNum, _model->beforeNeedNum);
  // One pass for each level from the one before to the current one. A hatch that gains no level
  // still runs one pass, which grows the bar within that level.
  for (int32_t lv = _model->beforeLevel;; ++lv) {
    if (lv > _model->curLevel) break;
    m_ShownLevel = lv;
    SetLabel(level, "LEVEL " + std::to_string(lv));
    const int32_t need = pets.GetNeedNum(pet, lv);
    // Copies owned inside level lv, as the need minus what is missing to the next level. If the
    // next level starts at 10 copies and lv needs 6, then 7 copies miss 3 and show 3/6. With 12
    // copies nothing is missing, and the passed level shows 6/6.
    const int32_t now =
        need - std::max(0, pets.GetLevelChipCount(pet, lv + 1) - _model->curPetCount);
    SetLabel(progress, Fraction(now, need));
    engine::Image* fill = progressSilder.get();
    // This fill remains only at the max level, where the loop ends before the animation; on other
    // levels it is set back to lastFill below and grows from there.
    if (fill) fill->set_fillAmount(FillOf(now, need));
    SetLabel(progressLv, "Lv" + std::to_string(std::min(lv + 1, pets.GetMaxLevel(pet))));
    if (lv == pets.GetMaxLevel(pet)) break;
    if (fill) {
      fill->set_fillAmount(lastFill);
      // A level that was passed fills completely, and only the last one stops at its own share.
      // Going from level 1 at 2/4 to level 2 at 3/6, the bar runs from 0.5 to 1, then from 0 to
      // 0.5.
      const float target = lv == _model->curLevel ? FillOf(now, need) : 1.f;
      engine::Tween grow = engine::TweenFillAmount(fill, target, 1.f).SetLink(gameObject());
      co_await grow;
    }
    // Only the first level continues from the old share; the bar of each later level starts empty.
    lastFill = 0;
  }
  // The rewards of the level reached.
  const std::vector<PropItem> rewards = pets.GetReward(pet, _model->curPetCount);
  for (size_t i = 0; i < rewards.size() && i < rewardItems.size(); ++i)
    if (PetRewardItem* cell = rewardItems[i].get()) cell->Refresh(rewards[i]);
  if (_model->isDup && pet != PetTypeEnum::Reindeer) {
    co_await engine::WaitForSeconds(0.3f);
    ShowGuide(dupGuide.get(), dupGuidePanel.get());
    pets.petData().SetGuideDup(true);
    // The background tap is still off here if no earlier step turned it on, and comes with
    // OnClickDup at the latest. Releasing the pause lets the back key close the screen while the
    // guide is up.
    ResumeBackKey();
  } else {
    ShowClaimLater();
  }
}

// --- Guides and closing --------------------------------------------------------------------------

void PetHatchPanel::OnClickDifferent() {
  Shown(differentGuide.get(), false);
  if (engine::Button* b = bgBtn.get()) b->set_interactable(true);
  Shown(tapClaim.get(), true);
  if (_model && _model->isDup) {
    ShowGuide(dupGuide.get(), dupGuidePanel.get());
    ResumeBackKey();
    PetMgr::S().petData().SetGuideDup(true);
  }
}

void PetHatchPanel::OnClickDup() {
  Shown(dupGuide.get(), false);
  if (engine::Button* b = bgBtn.get()) b->set_interactable(true);
  Shown(tapClaim.get(), true);
}

// The pause is released before the close is requested; OnClose and BeforeDestroy call
// ResumeBackKey again, which then does nothing.
void PetHatchPanel::OnClickBg() {
  ResumeBackKey();
  CloseSelfPanel();
}

// Can be called from every way out and more than once: the flag lets only the first call after the
// pause change the shared BackMgr.
void PetHatchPanel::ResumeBackKey() {
  if (!m_BackPaused) return;
  m_BackPaused = false;
  TesselFramework::BackMgr::S().isPause = false;
}

void PetHatchPanel::OnClose() {
  ResumeBackKey();
  if (!_model) return;
  PetMgr& pets = PetMgr::S();
  auto& events = TesselFramework::EnumEventSystem::S();
  const PetTypeEnum current = pets.petData().currentPetId;
  if (current != PetTypeEnum::None) {
    // With a current pet, a hatch of another kind sends no refresh. The reindeer is the exception:
    // it sends one whichever pet is current, and so two when it is current itself.
    if (_model->pet == current) events.Send(EventID::RefreshPetMainPanel);
    if (_model->pet == PetTypeEnum::Reindeer) events.Send(EventID::RefreshPetMainPanel);
  } else {
    // Set before the event goes out, so a listener that reads the current pet finds the hatched
    // one instead of None.
    pets.SetCurPet(_model->pet);
    events.Send(EventID::RefreshPetMainPanel);
  }
}

void PetHatchPanel::BeforeDestroy() {
  // However the screen goes, the back key works again.
  ResumeBackKey();
  AbstractPanel::BeforeDestroy();
}

// --- The dump ------------------------------------------------------------------------------------

nlohmann::json PetHatchPanel::StateJson() const {
  auto active = [](const engine::GameObject* go) { return go && go->activeSelf(); };
  const engine::Button* close = bgBtn.get();
  return {{"pet", base::EnumText(_model ? _model->pet : PetTypeEnum::None)},
          {"egg", active(eggPanel.get())},
          {"petShown", active(petPanel.get())},
          {"level", m_ShownLevel},
          {"stageEvents", m_StageEvents},
          {"copyFlew", m_CopyFlew},
          {"differentGuide", active(differentGuide.get())},
          {"dupGuide", active(dupGuide.get())},
          {"claim", active(tapClaim.get())},
          {"canClose", close && close->interactable()}};
}

}  // namespace MainGame
