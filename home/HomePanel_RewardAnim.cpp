// HomePanel: the post-level fly-in. The rewards that features left pending pop up in a grid in the
// middle of the screen and fly with trails to their home icons, the star box takes its stars,
// the level button plays its entry clip (which fades the level buttons in) and a waiting action
// runs last. The back key is paused and the level button blocked while the sequence runs; a
// skip button plays the star box and icon animations at double speed.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/motion/Animation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/shared/GameUtility.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "home/HomeGuide.h"
#include "home/HomeHost.h"
#include "home/HomePanel.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/EffectMgr.h"

namespace MainGame {

using engine::WaitForSeconds;
using TesselFramework::GlideHelper;

namespace {

constexpr float kStepWait = 0.3f;
constexpr float kGridFlyTime = 0.6f;
constexpr float kStarLead = 0.4f;  // the star leaves this long before the others
constexpr const char* kGridFlyEffect = "PropFlyEffect1";

void PlaySound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot(name);
}

void SetGroupAlpha(engine::CanvasGroup* group, float alpha) {
  if (group) group->set_alpha(alpha);
}

}  // namespace

// --- The drain ---------------------------------------------------------------------------------

bool HomePanel::CheckIsHasLevelReward() {
  levelPropItems.clear();
  HomeLevelRewards& host = HomeLevelRewards::Current();
  auto add = [this](PropEnum prop, int32_t count) {
    if (count > 0) levelPropItems.emplace_back(prop, count);
  };
  add(PropEnum::Ticket, host.TakeLevelReward(PropEnum::Ticket));
  add(PropEnum::Badges, host.TakeLevelReward(PropEnum::Badges));
  add(PropEnum::Butterfly, host.TakeLevelReward(PropEnum::Butterfly));
  add(PropEnum::SunLight, host.TakeLevelReward(PropEnum::SunLight));
  // The stars stay pending: the sequence takes them for the star box.
  add(PropEnum::Star, DailyTasks::Current().GetStarNums());
  // The word-pass points stay pending until their item lands (ShowTargetIconAnim).
  add(PropEnum::WordPass, HomeHost::Current().WordPassDelta());
  add(PropEnum::Pickaxes, host.TakeLevelReward(PropEnum::Pickaxes));
  add(PropEnum::GingerBread, host.TakeLevelReward(PropEnum::GingerBread));
  return !levelPropItems.empty();
}

// --- The start ---------------------------------------------------------------------------------

void HomePanel::RefreshAnim() {
  DoAnim();
  if (GameUtility::IsTestElderlyAnimation()) {
    m_RewardAnim = StartCoroutine(ElderlyAnim());
    return;
  }
  // Outside the animation group nothing flies, so there is nothing to speed up; an action another
  // screen left for the end of the sequence still runs, on the next frame so that an opener that
  // sets it right after the open is served too.
  HideAccelerationBtn();
  TesselFramework::CustomExtensions::CallWithDelay(this, -1, [self = engine::Ref<HomePanel>(this)] {
    if (HomePanel* home = self.get()) {
      // Nothing flies first, so the guides come at once.
      home->ShowGuide();
      home->RunAfterCall();
    }
  });
}

bool HomePanel::IsRewardAnimRunning() const {
  return m_RewardAnim.IsRunning();
}

void HomePanel::RunAfterCall() {
  if (auto call = std::move(_animAfterCall)) {
    _animAfterCall = nullptr;
    call();
  }
}

// --- The sequence ------------------------------------------------------------------------------

engine::Routine HomePanel::ElderlyAnim() {
  // The back key is taken from the next frame on: the key press that opened this screen (a
  // level left with the back key) still reaches the dialogs above it.
  co_await engine::WaitFrame{};
  TesselFramework::BackMgr::S().isPause = true;
  ResetAnim();
  BlockBtn(true);
  co_await WaitForSeconds(kStepWait);

  m_AnimSound = false;
  DailyTasks& host = DailyTasks::Current();
  const int32_t starCount = host.GetStarNums();
  host.SetStarNums(0);
  // The grid fly with trails (the game-effect variant, always on).
  co_await HomeRewardAnim2();
  const bool boxAnim = HasBoxReward();
  if (!boxAnim) co_await ShowActivityRewardAnim();

  SetStateAfterDaly();
  TryShowStarAnim(starCount);
  while (!m_StarAnimFinish && m_WaitTimeMax > 0) {
    co_await engine::WaitFrame{};
    m_WaitTimeMax -= engine::Time::deltaTime();
  }
  if (m_WaitTimeMax <= 0) TesselFramework::Log::e("home wait star time out!");
  m_WaitTimeMax = 5;

  if (boxAnim) {
    co_await BtnAnim();
    co_await WaitForSeconds(1);
    co_await ShowActivityRewardAnim();
    co_await WaitForSeconds(0.8f);
  }
  OnElderlyUIAnimFinish();
  BlockBtn(false);
  ShowAllRewardFinishAnim();
  if (!boxAnim) co_await BtnAnim();

  RefreshPetState();  // the pet's widgets waited for the flight
  // A guide that the sequence's end brought up keeps the back key until it hides.
  TesselFramework::BackMgr::S().isPause = IsGuideShowing();
  RunAfterCall();
}

FlyPropItem* HomePanel::MakeFlyItem(const PropItem& item, engine::Transform* grid) {
  FlyPropItem* fly =
      PropMgr::S().GetRewardFlyItem(kGridFlyEffect, grid, item, maxSortingOrder() - 10,
                                    grid->position(), GetPropFlyPos(item), nullptr);
  if (!fly) return nullptr;
  fly->isLevelPassReward = true;
  fly->SetTrailSortOrder(maxSortingOrder() - 11);
  m_FlyItems.emplace_back(fly);
  return fly;
}

engine::Routine HomePanel::HomeRewardAnim2() {
  m_FlyItems.clear();
  TesselFramework::CustomGridLayout* grid = customGridLayout.get();
  if (!grid) co_return;
  std::vector<engine::GameObject*> starRow;
  std::vector<PropItem> second;
  for (const PropItem& item : levelPropItems) {
    switch (item.propEnum) {
      case PropEnum::Star:
        if (FlyPropItem* fly = MakeFlyItem(item, grid->transform())) {
          starRow.push_back(fly->gameObject());
          grid->AddNewLineItems(starRow);
        }
        break;
      case PropEnum::Ticket:
      case PropEnum::Sticker:
      case PropEnum::SunLight:
      // Word-pass points are credited when their item lands, and pickaxes were granted at the
      // level clear: both fly with the rest instead of staying unseen.
      case PropEnum::WordPass:
      case PropEnum::Pickaxes:
        second.push_back(item);
        break;
      default:
        break;  // butterflies, badges and gingerbread pop on their icons (the activity step)
    }
  }
  if (!second.empty()) {
    std::vector<engine::GameObject*> row;
    for (const PropItem& item : second)
      if (FlyPropItem* fly = MakeFlyItem(item, grid->transform())) row.push_back(fly->gameObject());
    if (row.size() == 1 && !starRow.empty()) {
      // One item joins the star in its row (the grid keeps a copy of the row it was given).
      starRow.push_back(row.front());
      grid->ClearItems();
      grid->AddNewLineItems(starRow);
    } else if (row.size() > 1) {
      grid->AddNewLineItems(row);
    }
    // Without a star a single item is not placed and starts from the grid's centre.
  }
  try {
    grid->CalcObjPos();
  } catch (const std::exception& e) {
    TesselFramework::Log::e(e.what());
  }
  if (m_FlyItems.empty()) co_return;

  for (const auto& ref : m_FlyItems)
    if (FlyPropItem* fly = ref.get()) fly->transform()->set_localScale(engine::Vector3::zero());
  co_await WaitForSeconds(kStepWait);
  PlaySound("add_one_tip");
  for (const auto& ref : m_FlyItems) {
    if (FlyPropItem* fly = ref.get())
      GlideHelper::DoScale(fly->transform(), 1, kStepWait)
          .SetEase(engine::Ease::OutBack)
          .SetLink(fly->gameObject());
  }
  co_await WaitForSeconds(0.6f);

  grid->ClearItems();
  const std::vector<engine::Ref<FlyPropItem>> items = m_FlyItems;
  for (const auto& ref : items) {
    FlyPropItem* fly = ref.get();
    if (!fly) continue;
    // The flight runs on the item itself, so it ends with the item.
    fly->StartCoroutine(fly->DoFlyToTargetWithTrail(kGridFlyTime));
    if (fly->propItem.propEnum == PropEnum::Star) co_await WaitForSeconds(kStarLead);
  }
  PlaySound("fly_trail");
  co_await WaitForSeconds(kGridFlyTime);
}

engine::Routine HomePanel::ShowActivityRewardAnim() {
  for (const PropItem& item : levelPropItems) {
    // The garden and tournament icons that would take these are not part of the screen yet:
    // the reward then lands on the level button.
    if (item.propEnum == PropEnum::Butterfly || item.propEnum == PropEnum::Badges) {
      m_AnimSound = true;
      PlayIconAddAnim(item, levelBtn ? levelBtn->transform() : transform());
    }
  }
  if (!m_AnimSound) co_return;
  PlaySound("add_one_tip");
  co_await WaitForSeconds(0.8f);
}

engine::Routine HomePanel::BtnAnim() {
  std::string clip = "LevelBtn_normal_anim";
  if (m_From == 1) {
    PlaySound("level_btn_effect");
    clip = "LevelBtn_pass_anim";
  }
  float delay = 0;
  engine::Animation* anim = levelAnimation.get();
  if (anim && anim->GetState(clip) && anim->Play(clip)) {
    delay = anim->GetState(clip)->length() - 0.3f;
  } else {
    // Without the clip the buttons would stay faded out: show them as the clip ends.
    SetGroupAlpha(levelBtnGroup.get(), 1);
  }
  // The daily-challenge and topic entries come in with the level button.
  if (engine::CanvasGroup* dc = dcAndTopicBtnGroup.get()) {
    GlideHelper::DoFloat(
        dc->alpha(), 1, kStepWait,
        [g = engine::Ref<engine::CanvasGroup>(dc)](float a) { SetGroupAlpha(g.get(), a); })
        .SetLink(gameObject());
  }
  if (!GameUtility::IsDcReady()) delay -= 0.55f;
  co_await WaitForSeconds(0.36f);
  if (engine::GameObject* effect = levelBtnStarEffect.get()) effect->SetActive(true);
  co_await WaitForSeconds(delay - 0.36f > 0 ? delay - 0.36f : 0.02f);
}

void HomePanel::ShowAllRewardFinishAnim() {
  if (levelPropItems.empty()) return;
  RefreshRed();
}

void HomePanel::BlockBtn(bool block) {
  if (engine::Button* b = levelBtn.get()) b->set_interactable(!block);
}

// --- Speed -------------------------------------------------------------------------------------

void HomePanel::OnAnimAccelerationClick() {
  HideAccelerationBtn();
  SetAnimTimeScale(2);
}

void HomePanel::HideAccelerationBtn() {
  if (engine::RectTransform* skip = skipGo.get()) skip->gameObject()->SetActive(false);
}

void HomePanel::SetAnimTimeScale(float timeScale) {
  if (timeScale <= 0) return;
  _elderlyAnimDelay /= timeScale;
  _backHomeAnimSpeed = timeScale;
  for (engine::Animation* anim : GetAnims()) {
    for (int i = 0; i < anim->GetClipCount(); ++i)
      if (engine::AnimationClipState* state = anim->GetStateAt(i)) state->speed = timeScale;
  }
}

std::vector<engine::Animation*> HomePanel::GetAnims() const {
  // The daily-task, star-add and star-hit animations and the stamp and tournament icons' that
  // the speed drives are not part of the screen yet.
  return {};
}

// --- Landing -----------------------------------------------------------------------------------

void HomePanel::ShowTargetIconAnim(PropEnum prop) {
  engine::Transform* target = nullptr;
  switch (prop) {
    case PropEnum::Tip:
    case PropEnum::Search:
    case PropEnum::Bee:
      target = levelBtn ? levelBtn->transform()->parent() : nullptr;
      break;
    case PropEnum::WordPass:
      HomeHost::Current().CreditWordPass();
      RefreshWordPassRed();
      target = GetPropFlyTarget(prop);
      break;
    case PropEnum::Diamond:
    case PropEnum::Ticket:
    case PropEnum::Badges:
    case PropEnum::Gems:
    case PropEnum::Sticker:
    case PropEnum::SunLight:
    case PropEnum::Butterfly:
    case PropEnum::GingerBread:
      target = GetPropFlyTarget(prop);
      break;
    default:
      break;  // coins count up on the top bar; stars fill the star box
  }
  if (!target) return;
  engine::Tweens::Kill(target);
  target->set_localScale(engine::Vector3::one());
  GlideHelper::DoBreathScale(target, 1.1f, 0.3f, 2).SetLink(target->gameObject());
}

}  // namespace MainGame
