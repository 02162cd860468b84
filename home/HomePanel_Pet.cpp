// The home screen's pet area: the current pet, its feeding widget (start, eating with its
// countdown and finish-now, rewards ready) and the pet button. Sections: set-up, refresh, the
// faces, the eating display, the buttons, the guides.
#include <algorithm>

#include "config/TableMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "home/HomeGuide.h"
#include "home/HomePanel.h"
#include "home/HomePets.h"
#include "home/HomeViewSetters.h"
#include "home/themes/ThemeViews.h"
#include "platform/Clock.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/PetData.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using Feature = FunctionMgr::FunctionEnum;
using TesselFramework::DateHelper;

namespace {

// Points straight at the save record, so changes made through this pointer land in the live data
// rather than in a copy.
PetData* Pets() {
  return &SaveDataMgr::S().GetPetData();
}

// Null when the config table can't be had; the helpers below each turn that into their own
// fallback value.
const PetDataConfigClass* PetRow(PetTypeEnum pet) {
  auto table = TableMgr::GetDataConfig<PetDataConfig>();
  return table ? table->Get(pet) : nullptr;
}

// The level isn't stored: it is worked out from how many of the pet are owned. A missing config
// row or a pet with no entry in petCount gives 0.
int32_t PetLevel(const PetData& pets, PetTypeEnum pet) {
  const PetDataConfigClass* row = PetRow(pet);
  auto owned = pets.petCount.find(pet);
  if (!row || owned == pets.petCount.end()) return 0;
  return PetRules::Level(owned->second, *row);
}

// The full length of one feed for the current pet, used as the divisor of the progress bar. The
// fallback for a missing row is large and above zero, so that division still works.
int32_t EatSeconds(const PetData& pets) {
  const PetDataConfigClass* row = PetRow(pets.currentPetId);
  return row ? PetRules::EatSeconds(PetLevel(pets, pets.currentPetId), *row) : 999999;
}

// The price depends on the seconds left, so a figure worked out earlier goes stale as the
// countdown runs. Callers pass the current left time each time. Without a config row the price is
// 1.
int32_t CompleteCost(const PetData& pets, int32_t leftSecs) {
  const PetDataConfigClass* row = PetRow(pets.currentPetId);
  return row ? PetRules::CompleteCost(PetLevel(pets, pets.currentPetId), *row, leftSecs) : 1;
}

// Reads the pet that is current at the moment of the call, so call it before any swap. Without a
// config row the list is empty: the slots hide and a claim adds nothing.
std::vector<PropItem> Rewards(const PetData& pets) {
  const PetDataConfigClass* row = PetRow(pets.currentPetId);
  return row ? PetRules::Rewards(PetLevel(pets, pets.currentPetId), *row) : std::vector<PropItem>{};
}

void Report(const char* name) {
  FlowHost::Current().ReportEventByConfig(name, false, false);
}

template <class C>
void Show(const engine::Ref<C>& ref, bool shown) {
  home_view::SetShown(ref, shown);
}
using home_view::SetText;

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void HomePanel::InitPetUI() {
  // The faces start switched off; RefreshPetState later grows the one that fits the state.
  ResetPetUI();
  if (engine::Image* light = petEatLightImg_Image.get()) light->gameObject()->SetActive(false);
  // The first unlock argument is the level to show. With no arguments the label keeps the text it
  // already has.
  if (std::optional<std::vector<int32_t>> args =
          FunctionMgr::S().GetUnlockArgs(static_cast<int32_t>(Feature::Pet));
      args && !args->empty())
    SetText(petUnlocklv, "Lv." + std::to_string((*args)[0]));
  // A button missing from the layout is skipped, so the rest still get their handlers.
  auto wire = [this](const engine::Ref<engine::Button>& ref, void (HomePanel::*op)()) {
    if (engine::Button* b = ref.get()) b->onClick().AddListener({this, op});
  };
  wire(petBtn_MyButton, &HomePanel::OnPetBtnClick);
  wire(topDcBtn, &HomePanel::OnClickDcBtn);
  wire(petStartEat_MyButton, &HomePanel::OnClickStartEat);
  wire(completeBtn_Button, &HomePanel::OnCompleteClick);
  wire(collectBtn_Button, &HomePanel::OnClickGetReward);
  wire(petEattingIcon, &HomePanel::OnClickEatingIcon);
  // The id is kept so that CancelEatTimer can stop this timer. It starts here whatever the pet is
  // doing; OnTimerTick ignores the ticks until m_Eating is set.
  if (auto* timer = TesselFramework::Timer::S())
    m_EatTimerId = timer->Post2Scale({this, &HomePanel::OnTimerTick}, 1, -1);
  Show(petCompleteStarLightEffect, true);
}

// Switches the faces off outright, whereas HidePetUI(false) leaves them as they are and only
// scales them to zero. The empty m_PetFace means that no face is up.
void HomePanel::ResetPetUI() {
  Show(petStartEat_MyButton, false);
  Show(petEattingReward, false);
  Show(petEattingIcon, false);
  Show(petEattingComplete, false);
  m_PetFace.clear();
}

// Both events share one handler, which tells them apart by id. Only the background is drawn here;
// the button and the faces come from RefreshPetUI.
void HomePanel::OnPanelOpen_Pet() {
  RegisterEvent(EventID::OnPetStateChange,
                TesselFramework::OnEvent(this, &HomePanel::HandlePetEvent));
  RegisterEvent(EventID::OnPropRefresh, TesselFramework::OnEvent(this, &HomePanel::HandlePetEvent));
  RefreshBg();
}

// A current pet's background takes the place of the theme's, and losing the pet hands the image
// back. Without a background image it returns early, leaving m_PetBackground and the effect's flag
// untouched.
void HomePanel::RefreshBg() {
  const PetData* pets = Pets();
  engine::RawImage* bg = bgImg.get();
  if (!bg) return;
  auto* theme = bg->gameObject()->GetComponent<ThemeImage>();
  if (pets && pets->currentPetId != PetTypeEnum::None) {
    const char* name = pets->currentPetId == PetTypeEnum::Reindeer ? "bg_xmas" : "bg_pet";
    // If the sprite isn't found the old texture stays up, yet m_PetBackground still records the
    // name that was wanted.
    if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(name))
      bg->set_texture(sprite->texture());
    m_PetBackground = name;
    // While a pet owns the background the image must not follow theme changes, or the next one
    // would paint over the pet's picture.
    if (theme) theme->UnListenThemeChange();
    if (ThemeBgEffect* effect = bgEffect.get()) effect->m_HasPet = true;
  } else {
    m_PetBackground.clear();
    if (theme) {
      // The image still holds the pet's texture at this point, so listening again is not enough:
      // the theme picture has to be put back at once.
      theme->ListenThemeChange();
      theme->UpdateThemeImage();
    }
    if (ThemeBgEffect* effect = bgEffect.get()) effect->m_HasPet = false;
  }
}

// A change in props can only alter the finish price and the red dot, so the faces are left alone
// and don't replay their pop. A state change that arrives while m_IsAnimNoRefresh is set is passed
// over, not queued.
void HomePanel::HandlePetEvent(int32_t id, TesselFramework::EventArgs&) {
  if (id == static_cast<int32_t>(EventID::OnPropRefresh)) {
    RefreshCompleteBtn();
    RefreshPetBtn();
  } else if (id == static_cast<int32_t>(EventID::OnPetStateChange) && !m_IsAnimNoRefresh) {
    RefreshPetState();
  }
}

// --- Refresh -------------------------------------------------------------------------------------

// The record works the state and the seconds left out and counts them down.
PetState HomePanel::CurrentPetState() const {
  const PetData* pets = Pets();
  return pets ? pets->GetState() : PetState::None;
}

// Clamped at zero, so a feed whose time has run past its end reads as 0 and not as a negative
// number in prices and texts.
int32_t HomePanel::CurrentPetLeftSecs() const {
  const PetData* pets = Pets();
  return pets ? std::max(0, pets->GetLeftTime()) : 0;
}

// Redraws the whole pet area: first the parts that depend on having a pet, then the button, then
// the face. It also runs from RefreshEatTimeText when the countdown ends and after a swap.
void HomePanel::RefreshPetUI() {
  const PetData* pets = Pets();
  const bool hasPet = pets && pets->currentPetId != PetTypeEnum::None;
  Show(petBtn_MyButton, true);
  Show(topDcBtn, true);
  Show(petGroup, hasPet);
  m_DcGuideObj = topDcBtn;
  // This has the last word on the button's visibility, overriding the plain show above.
  Show(topDcBtn, GameUtility::IsDcReady());
  Show(petLock, !FunctionMgr::S().IsUnlock(Feature::Pet));
  for (engine::Button* b : {bigDcBtn.get(), smallDcBtn.get(), smallTopicBtn.get()})
    if (b) b->gameObject()->SetActive(false);
  if (hasPet) {
    if (engine::CanvasGroup* group = levelBtnGroup.get())
      if (auto* rt = group->gameObject()->rectTransform()) rt->set_anchoredPosition({0, 450});
    if (engine::Image* img = petImg.get())
      if (const PetDataConfigClass* row = PetRow(pets->currentPetId))
        img->set_sprite(TesselFramework::SpriteLoader::S().GetSpriteByName(row->img));
  }
  RefreshPetBtn();
  // After a level the post-level fly shows the state when it ends.
  if (levelPropItems.empty() || !IsRewardAnimRunning())
    RefreshPetState();
  else
    HidePetUI(false);
}

// Kept apart from RefreshPetUI so that a prop event can update the dot alone. The limit is
// inclusive: 299 SunLight hides it, 300 shows it.
void HomePanel::RefreshPetBtn() {
  Show(petRedDot, PropMgr::S().GetPropCount(PropEnum::SunLight) >= 300);
}

// Maps the record's state to one face. m_Eating is cleared first and set again only for Feeding,
// so the timer's ticks do nothing in the other states.
void HomePanel::RefreshPetState() {
  m_Eating = false;
  const PetState state = CurrentPetState();
  m_ShownPetState = state;
  auto interactable = [](const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) button->set_interactable(on);
  };
  switch (state) {
    // Each face's button takes taps before the face shows, so the face's own checks (the
    // finish price against the coins) have the last word.
    case PetState::FeedEnd:
      // Arms one claim; OnClickGetReward clears it on the first tap.
      m_CanCollectPetReward = true;
      interactable(collectBtn_Button, true);
      ShowRewardState();
      break;
    case PetState::Feeding:
      // A free finish relies on this line, because RefreshCompleteBtn returns early for it and
      // never enables the button itself.
      interactable(completeBtn_Button, true);
      ShowPetEatState();
      m_Eating = true;
      break;
    case PetState::NeedFeed:
      interactable(petStartEat_MyButton, true);
      ShowPetIdleState();
      break;
    // Without a state to show, whatever face is up is left as it is.
    case PetState::None:
      break;
  }
}

// With anim, only the face of the current state shrinks away and is then switched off. Without it,
// all four drop to zero scale at once and stay active, ready for Grow to bring one back.
void HomePanel::HidePetUI(bool anim) {
  if (!anim) {
    // The faces are a mix of buttons and images, so the casts give the list one common element
    // type.
    for (engine::Component* face : {static_cast<engine::Component*>(petStartEat_MyButton.get()),
                                    static_cast<engine::Component*>(petEattingReward.get()),
                                    static_cast<engine::Component*>(petEattingIcon.get()),
                                    static_cast<engine::Component*>(petEattingComplete.get())})
      if (face) face->transform()->set_localScale({0, 0, 0});
    m_PetFace.clear();
    return;
  }
  // Stops the countdown ticks from redrawing the area while its face is shrinking.
  m_Eating = false;
  switch (CurrentPetState()) {
    case PetState::FeedEnd:
      Shrink(petEattingComplete.get());
      break;
    case PetState::Feeding:
      // The eating display alternates between bubble and icon, and either may be up now. Shrink
      // skips one that is already off, so both can be asked.
      Shrink(petEattingReward.get());
      Shrink(petEattingIcon.get());
      break;
    case PetState::NeedFeed:
      Shrink(petStartEat_MyButton.get());
      break;
    default:
      break;
  }
}

// --- The faces -----------------------------------------------------------------------------------

void HomePanel::Grow(engine::Component* face) {
  // Pops a face in from nothing. The ease overshoots full size briefly before settling at 1, and
  // the link ties the tween to the panel's object.
  if (!face) return;
  face->gameObject()->SetActive(true);
  // Starting from zero makes the pop replay in full even if the face was already showing at full
  // size.
  face->transform()->set_localScale({0, 0, 0});
  engine::TweenScale(face->transform(), 1, 0.3f)
      .SetEase(engine::Ease::OutBack)
      .SetLink(gameObject());
}

// The object is switched off only once the tween ends, so it stays active for 0.3 seconds more. An
// inactive face is skipped, which lets callers shrink every other face without checking which one
// is up.
void HomePanel::Shrink(engine::Component* face) {
  if (!face || !face->gameObject()->activeSelf()) return;
  engine::TweenScale(face->transform(), 0, 0.3f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([f = engine::Ref<engine::GameObject>(face->gameObject())] {
        // The object may have gone by the time the tween completes, hence the check through the
        // reference.
        if (engine::GameObject* go = f.get()) go->SetActive(false);
      })
      .SetLink(gameObject());
}

void HomePanel::ShowPetIdleState() {
  // The loop timer has to stop first, or its next tick would grow the eating bubble or icon next
  // to the start button.
  CancelLoopTimer();
  Show(petCompleteStarLightEffect, false);
  Shrink(petEattingComplete.get());
  Shrink(petEattingReward.get());
  Shrink(petEattingIcon.get());
  Grow(petStartEat_MyButton.get());
  m_PetFace = "start";
}

void HomePanel::ShowPetEatState() {
  PetData* pets = Pets();
  if (!pets) return;
  // Must be set before RefreshEatTimeText below, which divides by it to fill the progress bar.
  m_EatAllTime = EatSeconds(*pets);
  Shrink(petStartEat_MyButton.get());
  Shrink(petEattingIcon.get());
  Grow(petEattingReward.get());
  m_PetFace = "eating";
  ShowPetReward();
  RefreshEatTimeText();
  // The label is written here because RefreshCompleteBtn leaves a free feed alone and would never
  // put "Free" on the button.
  SetText(compelteCostText, pets->freeComplete
                                ? TesselFramework::I18NMgr::S().GetCurrentLanguageStr("Free")
                                : std::to_string(CompleteCost(*pets, CurrentPetLeftSecs())));
  RefreshCompleteBtn();
  // The guide is tried from a delayed call, so the panel is looked up again when it runs.
  // TryShowEatingGuide sets eatingGuided, after which this is skipped.
  if (!pets->eatingGuided)
    TesselFramework::CustomExtensions::CallWithDelay(this, -1,
                                                     [self = engine::Ref<HomePanel>(this)] {
                                                       if (HomePanel* h = self.get())
                                                         h->TryShowEatingGuide();
                                                     });
  // For a free feed this returns at once, so the bubble with its finish button stays up instead of
  // taking turns with the icon.
  StartLoopEatUI();
}

void HomePanel::ShowRewardState() {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound("get_bonus");
  Shrink(petStartEat_MyButton.get());
  Shrink(petEattingReward.get());
  Shrink(petEattingIcon.get());
  Show(petCompleteStarLightEffect, true);
  Grow(petEattingComplete.get());
  m_PetFace = "reward";
  ShowPetReward();
}

// Fills two sets of slots with the same rewards. Each set has room for two: a third reward would
// not be drawn, though OnClickGetReward still grants the whole list.
void HomePanel::ShowPetReward() {
  const PetData* pets = Pets();
  const std::vector<PropItem> rewards = pets ? Rewards(*pets) : std::vector<PropItem>{};
  auto slot = [](const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& text,
                 const PropItem* item) {
    // A slot without a reward hides.
    if (engine::Image* image = icon.get()) {
      image->gameObject()->SetActive(item != nullptr);
      if (item)
        image->set_sprite(TesselFramework::SpriteLoader::S().GetSpriteByName(
            PropMgr::S().GetPropIcon(static_cast<int32_t>(item->propEnum))));
    }
    if (item) SetText(text, "+" + std::to_string(item->count));
  };
  // These point into the local list, so they hold only until this method returns; slot uses them
  // at once and keeps neither.
  const PropItem* first = rewards.size() > 0 ? &rewards[0] : nullptr;
  const PropItem* second = rewards.size() > 1 ? &rewards[1] : nullptr;
  slot(rewardIcon1, eatRewardText1, first);
  slot(rewardIcon1_1, eatRewardText1_1, first);
  slot(rewardIcon2, eatRewardText2, second);
  slot(rewardIcon2_2, eatRewardText2_2, second);
}

// --- The eating display --------------------------------------------------------------------------

void HomePanel::OnTimerTick(int) {
  // The timer runs from set-up on, so this flag is what limits the countdown to a feed in
  // progress.
  if (m_Eating) RefreshEatTimeText();
}

void HomePanel::RefreshEatTimeText() {
  const int32_t left = CurrentPetLeftSecs();
  // At zero the whole area is refreshed so that the face can follow the record's new state, and
  // the return keeps an empty countdown from being written.
  if (left <= 0) {
    RefreshPetUI();
    return;
  }
  // Bubble and icon both get the text, since they take turns on screen and either may be the one
  // showing.
  const std::string text = DateHelper::FormatLeftTimeTwo(left);
  SetText(eatRewardTimeText, text);
  SetText(eatIconTimeText, text);
  // The bar fills as time runs out: with 600 seconds in all and 150 left it stands at 1 - 150/600
  // = 0.75. The cast matters, as whole-number division would give 0 for 150/600.
  if (engine::Image* fill = eatprogressImg.get())
    fill->set_fillAmount(m_EatAllTime > 0 ? 1.f - static_cast<float>(left) / m_EatAllTime : 0.f);
  // The price follows the seconds left, so it is worked out again along with the countdown.
  RefreshCompleteBtn();
}

// Runs on countdown ticks and on prop changes, because either the price or the coins may have
// moved. A free feed is left out, which keeps its "Free" label and its enabled button.
void HomePanel::RefreshCompleteBtn() {
  const PetData* pets = Pets();
  engine::Button* button = completeBtn_Button.get();
  if (!pets || !button || pets->freeComplete) return;
  const int32_t price = CompleteCost(*pets, CurrentPetLeftSecs());
  // Having exactly the price is enough: 20 coins cover a price of 20, while 19 turn the button
  // gray and stop its taps.
  const bool afford = PropMgr::S().GetPropCount(PropEnum::Coin) >= price;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>())
    image->set_material(afford ? nullptr : grayMaterial);
  button->set_interactable(afford);
  SetText(compelteCostText, std::to_string(price));
}

void HomePanel::StartLoopEatUI() {
  const PetData* pets = Pets();
  if (!pets || pets->freeComplete) return;
  // Cancelling first keeps a single loop timer alive and sets m_LoopState back to 0, so the cycle
  // begins with the bubble.
  CancelLoopTimer();
  // Both objects are made active before RefreshEatLoopUI because Shrink ignores an inactive one;
  // the icon then shrinks away while the bubble grows.
  Show(petEattingIcon, true);
  Show(petEattingReward, true);
  if (auto* timer = TesselFramework::Timer::S())
    m_EatLoopTimerId = timer->Post2Scale({this, &HomePanel::OnLoopTimerTick}, 6, -1);
  RefreshEatLoopUI();
}

// The state flips between 0, the bubble, and 1, the icon, on each tick of the loop timer.
void HomePanel::OnLoopTimerTick(int) {
  m_LoopState = (m_LoopState + 1) % 2;
  RefreshEatLoopUI();
}

void HomePanel::RefreshEatLoopUI() {
  if (m_LoopState == 1) {
    Shrink(petEattingReward.get());
    Grow(petEattingIcon.get());
  } else {
    Shrink(petEattingIcon.get());
    Grow(petEattingReward.get());
  }
}

// An id of -1 means that no loop is running. Resetting m_LoopState along with the timer makes the
// next loop start from the bubble.
void HomePanel::CancelLoopTimer() {
  if (m_EatLoopTimerId == -1) return;
  m_LoopState = 0;
  if (auto* timer = TesselFramework::Timer::S()) timer->Cancel(m_EatLoopTimerId);
  m_EatLoopTimerId = -1;
}

// Stops the countdown timer that InitPetUI started. Setting the id to -1 makes a second call do
// nothing.
void HomePanel::CancelEatTimer() {
  if (m_EatTimerId == -1) return;
  if (auto* timer = TesselFramework::Timer::S()) timer->Cancel(m_EatTimerId);
  m_EatTimerId = -1;
}

// --- The buttons ---------------------------------------------------------------------------------

void HomePanel::OnClickStartEat() {
  PetData* pets = Pets();
  if (!pets || pets->currentPetId == PetTypeEnum::None) return;
  // A first feed sends both reports, so the general count includes it.
  if (pets->freeComplete) Report("start_eating_first_time");
  Report("start_eating");
  pets->SetStartEatTime(platform::Clock::NowUnixMs());
  HomePets::Current().SetPush(pets->currentPetId);
}

void HomePanel::OnCompleteClick() {
  PetData* pets = Pets();
  // The state is read again at the tap, so one that lands after the feed has ended costs nothing.
  if (!pets || CurrentPetState() != PetState::Feeding) return;
  if (pets->freeComplete) {
    Report("complete_eating_first_time");
  } else {
    // The coins go first; a refused payment finishes nothing.
    if (!PropMgr::S().CostProp(PropEnum::Coin, CompleteCost(*pets, CurrentPetLeftSecs()), true))
      return;
    Report("complete_eating_with_coin");
  }
  // Comes after the branch above, which still needs freeComplete to choose between the free finish
  // and the payment.
  pets->SetNoFree();
  pets->CompleteFeed();
}

void HomePanel::OnClickGetReward() {
  PetData* pets = Pets();
  // The flag is cleared before anything is granted, so a second tap while the face is still
  // shrinking gets nothing.
  if (!m_CanCollectPetReward || !pets) return;
  m_CanCollectPetReward = false;
  Report("collect_eating_rewards");
  // Taken before the swap further down, because the list depends on the current pet: after
  // SetCurrentPetId it would be the new pet's rewards.
  const std::vector<PropItem> rewards = Rewards(*pets);
  PropMgr::S().AddProp(rewards, false);
  for (const PropItem& reward : rewards) {
    if (reward.propEnum != PropEnum::Bee) continue;
    // The bee count is refreshed 1.6 seconds later, not with the grant. The panel may have gone by
    // then, so the callback checks its reference.
    TesselFramework::GlideHelper::Delay(
        1.6f,
        [self = engine::Ref<HomePanel>(this)] {
          if (HomePanel* h = self.get()) h->RefreshBeeNum();
        },
        gameObject());
  }
  Show(petCompleteStarLightEffect, false);
  Shrink(petEattingComplete.get());
  pets->ResetPetState();
  HomePets::Current().Cancel();
  // A swap asked for earlier takes effect here, once the old pet's rewards are granted and its
  // state is reset. Clearing _swapPet keeps the next claim from swapping again.
  if (_swapPet != PetTypeEnum::None) {
    pets->SetCurrentPetId(_swapPet);
    _swapPet = PetTypeEnum::None;
    RefreshBg();
    RefreshPetUI();
  }
  // The reward flight to the icons is the reward presentation's; the face follows at once.
  RefreshPetState();
}

// A tap on the small icon brings the bubble back at once and restarts the wait before the next
// change.
void HomePanel::OnClickEatingIcon() {
  CancelLoopTimer();
  StartLoopEatUI();
}

// Only notes the wanted pet; the change itself is made in OnClickGetReward when the rewards are
// claimed.
void HomePanel::CollectRewardAndSwapPet(PetTypeEnum pet) {
  _swapPet = pet;
  Report("swap_pet_suc");
}

// Ends the current feed through the same path as the finish button, payment included. The noted
// pet still waits for the claim in OnClickGetReward.
void HomePanel::CompleteRewardAndSwapPet(PetTypeEnum pet) {
  _swapPet = pet;
  Report("swap_pet_suc");
  OnCompleteClick();
}

void HomePanel::OnPetBtnClick() {
  if (FunctionMgr::S().IsUnlock(Feature::Pet)) {
    // The home panel closes only if the pet panel reports that it opened; otherwise the player
    // stays here.
    if (HomePets::Current().OpenPetMainPanel(_isPetGuiding)) CloseSelfPanel();
  } else {
    // Stands in for the level in the message when the feature has no unlock arguments.
    std::string level = "0";
    if (auto args = FunctionMgr::S().GetUnlockArgs(static_cast<int32_t>(Feature::Pet));
        args && !args->empty())
      level = std::to_string((*args)[0]);
    TesselFramework::FloatMessagePanel::ShowFloatMsg(
        TesselFramework::I18NMgr::S().GetCurrentLanguageStr("unlock_pet", {level}));
  }
  // The guide flag counts for one tap only, whichever branch was taken.
  _isPetGuiding = false;
}

// --- The guides ----------------------------------------------------------------------------------

bool HomePanel::TryShowPetUnlockGuide() {
  engine::Button* button = petBtn_MyButton.get();
  // Returning here leaves the new-feature mark in place, so a later call can still show the guide
  // once the button is visible.
  if (!FunctionMgr::S().IsNewFunction(Feature::Pet) || !button ||
      !button->gameObject()->activeInHierarchy())
    return false;
  if (auto* functions = &SaveDataMgr::S().GetFunctionData())
    functions->RemoveFunctionNewState(static_cast<int32_t>(Feature::Pet));
  AddGuideOn(button, "pet_unlocked", false, true, nullptr);
  // Read by the next tap on the pet button, which passes it on to the pet panel.
  _isPetGuiding = true;
  return true;
}

bool HomePanel::TryShowStartEatGuide() {
  PetData* pets = Pets();
  engine::Button* button = petStartEat_MyButton.get();
  HomeGuide* guide = homeGuide.get();
  if (!pets || pets->currentPetId == PetTypeEnum::None || pets->startEatGuided || !button || !guide)
    return false;
  if (engine::Image* light = petEatLightImg_Image.get()) light->gameObject()->SetActive(true);
  // Marked as seen before the guide appears, so it isn't offered again even if the player leaves
  // halfway through.
  pets->startEatGuided = true;
  pets->SetDataDirty();
  guide->m_GuideHideAction = [self = engine::Ref<HomePanel>(this)] {
    HomePanel* home = self.get();
    if (!home) return;
    if (engine::Button* start = home->petStartEat_MyButton.get()) {
      // Clearing the listeners also drops the handler that InitPetUI wired, so it must be added
      // back or the button would stop working. A further handler wired at set-up would need adding
      // here too.
      start->onClick().RemoveAllListeners();
      start->onClick().AddListener({home, &HomePanel::OnClickStartEat});
    }
    if (engine::Image* light = home->petEatLightImg_Image.get())
      light->gameObject()->SetActive(false);
  };
  AddGuideOn(button, "start_eat", true, true, nullptr);
  return true;
}

bool HomePanel::TryShowEatingGuide() {
  PetData* pets = Pets();
  engine::Image* bubble = petEattingReward.get();
  HomeGuide* guide = homeGuide.get();
  // Checked afresh because the call from ShowPetEatState comes after a delay, in which the feed
  // may have ended. A startEatTime of zero or less means that no feed has begun.
  if (!pets || pets->startEatTime <= 0 || pets->eatingGuided || !bubble || !guide) return false;
  pets->eatingGuided = true;
  pets->SetDataDirty();
  guide->m_GuideHideAction = [self = engine::Ref<HomePanel>(this)] {
    HomePanel* home = self.get();
    if (!home) return;
    if (engine::Button* complete = home->completeBtn_Button.get()) {
      // As with the start button, this takes away the guide's extra listener together with the
      // regular one, which then goes back on.
      complete->onClick().RemoveAllListeners();
      complete->onClick().AddListener({home, &HomePanel::OnCompleteClick});
    }
  };
  // Lets a tap on finish close the guide as well. This listener is temporary: the hide action
  // above removes it.
  if (engine::Button* complete = completeBtn_Button.get())
    complete->onClick().AddListener([g = engine::Ref<HomeGuide>(guide)] {
      if (HomeGuide* live = g.get()) live->Hide();
    });
  engine::RectTransform* rt = bubble->gameObject()->rectTransform();
  HomeGuideInfo step(rt, TesselFramework::I18NMgr::S().GetCurrentLanguageStr("complete_eat"), true,
                     true);
  // Moves the guide point down by half the bubble's height. The rect is in local units, so
  // lossyScale converts it: a height of 200 at a scale of 0.01 lowers the point by 1.
  step.guidePos.y -= rt->rect().height * 0.5f * rt->lossyScale().y;
  SortGuideLayer();
  guide->AddHomeGuideInfo(step);
  return true;
}

// The face is the last one drawn and the state is read fresh, so the two can differ until the next
// refresh. The seconds are given only while feeding and are 0 otherwise.
nlohmann::json HomePanel::PetStateJson() const {
  const PetData* pets = Pets();
  const PetState state = CurrentPetState();
  return {{"pet", pets ? static_cast<int32_t>(pets->currentPetId) : 0},
          {"state", PetRules::StateName(state)},
          {"face", m_PetFace},
          {"leftSecs", state == PetState::Feeding ? CurrentPetLeftSecs() : 0},
          {"background", m_PetBackground}};
}

}  // namespace MainGame
