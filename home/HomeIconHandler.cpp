/*
 * Keeps one event icon of the home screen in step with its feature's time window. A refresh
 * decides whether the icon shows and, if so, starts a countdown; when that reaches zero the tick
 * runs the same refresh, which hides the icon or counts to a new end. The yes-or-no answers come
 * from HomeIconRules, fed with the pet record, the prop count and the feature windows.
 */
#include "home/HomeIconHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "framework/extensions/DateHelper.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeFeatureStatus.h"
#include "home/HomeGuide.h"
#include "home/HomeIconRewardItem.h"
#include "home/HomeIconRules.h"
#include "home/HomePanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/PetData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/GameReportEvents.h"

namespace MainGame {

using Feature = FunctionMgr::FunctionEnum;

HomeIconHandler::~HomeIconHandler() {
  // The tick captures this as a raw pointer, so the timer must not outlive the handler.
  KillTimer();
}

bool HomeIconHandler::IsIconShown() const {
  const engine::GameObject* go = iconObj.get();
  return go && go->activeSelf();
}

void HomeIconHandler::KillTimer() {
  if (iconTimerTweener.IsActive()) iconTimerTweener.Kill();
  iconTimerTweener = engine::Tween();
}

void HomeIconHandler::StartIconTimer(engine::GameObject* obj, const base::DateTime& endTime) {
  KillTimer();
  const base::DateTime now = FunctionMgr::S().GetFunctionCurTime();
  // An end already past starts no timer and leaves the icon as it is; hiding it is up to
  // RefreshIconShow.
  if (endTime < now) {
    m_LeftTime = 0;
    return;
  }
  m_LeftTime = HomeIconRules::SecondsLeft(now, endTime);
  // SecondsLeft drops fractions, so with 0.6 s left it gives 0 and no timer starts.
  if (m_LeftTime > 0)
    iconTimerTweener = TesselFramework::GlideHelper::AddTimer(
        m_LeftTime, 1, [this] { OnTimeTick(); }, obj, true);
}

void HomeIconHandler::OnTimeTick() {
  m_LeftTime -= 1;
  if (m_LeftTime <= 0) {
    // The timer goes before the refresh, since RefreshIconShow may start a new one that a later
    // kill would stop.
    KillTimer();
    RefreshIconShow();
    return;
  }
  RefreshLeftTimeText();
}

// --- The Christmas pet -------------------------------------------------------------------------

namespace {

PetData* Pets() {
  return &SaveDataMgr::S().GetPetData();
}

int32_t ClaimedCount(const PetData* pets) {
  return pets ? static_cast<int32_t>(pets->claimRewards.size()) : 0;
}

}  // namespace

void XmasGameIconHandler::RefreshIconShow() {
  engine::GameObject* icon = iconObj.get();
  if (!icon) return;
  const bool shown = HomeIconRules::XmasIconShown(FunctionMgr::S().IsFunctionActive(Feature::XMas),
                                                  HomeFeatureStatus::Current().ReindeerLevel(),
                                                  ClaimedCount(Pets()));
  icon->SetActive(shown);
  if (!shown) {
    KillTimer();
    return;
  }
  StartIconTimer(icon, FunctionMgr::S().GetEndTime(Feature::XMas));
}

void XmasGameIconHandler::RefreshIconRed() {
  engine::Image* red = redImg.get();
  if (!red) return;
  const PetData* pets = Pets();
  const bool on = HomeIconRules::XmasIconRed(PropMgr::S().GetPropCount(PropEnum::GingerBread),
                                             pets ? pets->guideStep : 0, pets ? pets->freeCount : 0,
                                             HomeFeatureStatus::Current().ReindeerLevel(),
                                             pets ? pets->claimRewards : std::vector<int32_t>{});
  red->set_enabled(on);
}

void XmasGameIconHandler::RefreshLeftTimeText() {
  if (engine::Text* text = leftTimeText.get())
    text->set_text(TesselFramework::DateHelper::FormatLeftTimeTwo(m_LeftTime));
}

void XmasGameIconHandler::OnBtnClick() {
  GameReportEvents::ReportEventIconClick("ChristmasPet", 0);
  // Home closes only if the pet screen opened; otherwise the player stays here.
  if (HomeFeatureEntries::Current().OpenXmasPet())
    if (HomePanel* home = homePanel.get()) home->CloseSelfPanel();
}

bool XmasGameIconHandler::TryShowGuide() {
  PetData* pets = Pets();
  HomeGuide* guide = homeGuide.get();
  engine::RectTransform* target = guideObj.get();
  // The guide and its target are checked before the record changes, so a missing control does not
  // use up the one-time guide.
  if (!pets || !guide || !target || pets->guideStep > 0) return false;
  if (!FunctionMgr::S().IsFunctionActive(Feature::XMas) ||
      !FunctionMgr::S().IsNewFunction(Feature::XMas))
    return false;
  if (pets->guideStep == 0) {
    // From here guideStep is 1, which bars a second guide and stops XmasIconRed from lighting the
    // dot for the guide alone.
    pets->guideStep = 1;
    pets->SetDataDirty();
  }
  if (auto* functions = &SaveDataMgr::S().GetFunctionData())
    functions->RemoveFunctionNewState(static_cast<int32_t>(Feature::XMas));
  // A tap on the icon hides the guide; the Ref guards against a tap after the guide is gone.
  if (engine::Button* button = btn.get())
    button->onClick().AddListener([g = engine::Ref<HomeGuide>(guide)] {
      if (HomeGuide* live = g.get()) live->Hide();
    });
  guide->AddHomeGuideInfo(HomeGuideInfo(
      target, TesselFramework::I18NMgr::S().GetCurrentLanguageStr("ChristmasPet_home_guide"), true,
      true));
  return true;
}

bool XmasGameIconHandler::PlayXmasIconAnim() {
  HomePanel* home = homePanel.get();
  if (!home) return false;
  HomeIconRewardItem* item = m_XmasIconRewardItem.get();
  if (!item) return false;
  for (const PropItem& reward : home->levelPropItems) {
    // The first gingerbread entry decides: a count of 0 there ends the search with false.
    if (reward.propEnum != PropEnum::GingerBread) continue;
    if (reward.count <= 0) return false;
    item->ShowRewardAnim(reward.count);
    return true;
  }
  return false;
}

}  // namespace MainGame
