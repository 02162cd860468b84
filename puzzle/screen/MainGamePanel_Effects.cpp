// MainGamePanel: the effects other code asks the screen to play on its booster row (the hint
// light, a reward flying into the search button) and the two floating offers: a free search for
// a rewarded ad after a wrong word, and, when that bubble crossed the screen untouched, a free
// bee some seconds later.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/eventing/Timer.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"

namespace MainGame {
namespace {

constexpr int32_t kBee = 21;
constexpr float kHintLightSeconds = 5;
constexpr float kSearchFlySeconds = 15;
constexpr float kRockSeconds = 0.2f;
constexpr float kBeeOfferDelaySeconds = 20;  // after the free-search bubble, real time
constexpr float kBeeOfferShownSeconds = 20;
constexpr float kRewardFlightSeconds = 1;
const engine::Vector3 kParkedBubble{-1000, 800, 0};  // off screen

}  // namespace

// --- hint light and the reward flight ---

void MainGamePanel::ShowHintLight() {
  if (hintLightObj) hintLightObj->SetActive(true);
  // A second call within five seconds drops the earlier delay, which would otherwise switch the
  // light off too soon; the full time runs again from here.
  m_HintTweener.Kill();
  m_HintTweener = TesselFramework::GlideHelper::Delay(
      kHintLightSeconds,
      [self = engine::Ref<MainGamePanel>(this)] {
        if (MainGamePanel* p = self.get(); p && p->hintLightObj) p->hintLightObj->SetActive(false);
      },
      gameObject());
  if (hintPropBtnAnim) {
    hintPropBtnAnim->StopJump();
    hintPropBtnAnim->StartJump();
  }
}

// Expects the reward to be in the held count already. With 3 held the button reads 2 during the
// flight and 3 on landing; with 0 held, max keeps it at 0 instead of -1.
void MainGamePanel::ShowSearchEffect(int32_t item, engine::Vector3 startPos) {
  PropButton* search = searchPropBtn.get();
  if (!search) return;
  // The count goes up when the reward lands, not before.
  if (search->countNumber)
    search->countNumber->set_text(std::to_string(std::max(0, search->HeldCount() - 1)));
  // Stays set for the whole flight; SearchEffectRoutine clears it on landing, so an early exit
  // added there must clear it too.
  search->notRefresh = true;
  StartCoroutine(SearchEffectRoutine(startPos, item));
}

engine::Routine MainGamePanel::SearchEffectRoutine(engine::Vector3 startPos, int32_t item) {
  if (!UI::Board::BoardHost::Current().ReadyToClick())
    co_await engine::WaitForSeconds(1.0f);  // once: the row may still be coming in
  PropButton* search = searchPropBtn.get();
  if (!search) co_return;
  LevelScreenHost::Current().ShowRewardFlyItem(item, startPos, search->transform()->position(),
                                               maxSortingOrder() - 10);
  co_await engine::WaitForSeconds(kRewardFlightSeconds);
  // Looked up again after the wait, since the button may have gone during the flight and the
  // earlier pointer would then dangle.
  search = searchPropBtn.get();
  if (!search) co_return;
  // Cleared before UpdateProp(0), so that call already sees the button open to refreshes.
  search->notRefresh = false;
  if (search->countNumber) search->countNumber->set_text(std::to_string(search->HeldCount()));
  search->UpdateProp(0);
}

// Gives zero for any other prop and for a missing button, so a caller can't tell those cases from
// a button standing at the origin.
engine::Vector3 MainGamePanel::GetPropPos(int32_t prop) const {
  if (prop == static_cast<int32_t>(BoosterProp::Tip) && tipsPropBtn)
    return tipsPropBtn->transform()->position();
  if (prop == static_cast<int32_t>(BoosterProp::Search) && searchPropBtn)
    return searchPropBtn->transform()->position();
  return engine::Vector3::zero();
}

// --- the free-search bubble ---

void MainGamePanel::StartSearchFly() {
  engine::Transform* bubble = freeSearchTrans.get();
  if (!bubble) return;
  // Ends the move and the rocking of an earlier flight; otherwise two sets of tweens would pull at
  // one bubble.
  engine::Tweens::Kill(bubble);
  const engine::Vector3 from = flyStartPos ? flyStartPos->localPosition() : bubble->localPosition();
  // Without an end marker the bubble rocks on the spot for fifteen seconds, and the move still
  // completes and leads to CheckShowBee.
  const engine::Vector3 to = flyEndPos ? flyEndPos->localPosition() : from;
  bubble->set_localPosition(from);
  engine::TweenLocalMove(bubble, to, kSearchFlySeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<MainGamePanel>(this)] {
        MainGamePanel* p = self.get();
        if (!p) return;
        // The rocking loops without end, so arrival has to stop it explicitly.
        if (p->freeSearchTrans) engine::Tweens::Kill(p->freeSearchTrans.get());
        p->CheckShowBee();
      });
  bubble->set_localEulerAngles(m_SearchStartAngle);
  // One way takes 0.2 seconds, a full swing 0.4. The link ties this endless tween to the bubble's
  // object.
  engine::TweenLocalRotateZ(bubble, m_SearchRotateAngle.z, kRockSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetLink(bubble->gameObject());
}

void MainGamePanel::OnFreeSearchClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEvent("click_auto_props", {});
  // Read at the click and captured by value, so the reward reports name the offer that was tapped
  // even if the host's index changes during the ad.
  const int32_t flyIndex = host.FlyIndex();
  // Only index 0 stops and parks this bubble; a click with another index leaves its flight
  // running, and that flight can still lead to the bee offer.
  if (flyIndex == 0 && freeSearchTrans) {
    engine::Tweens::Kill(freeSearchTrans.get());
    freeSearchTrans->set_localPosition(kParkedBubble);
  }
  host.ShowReward("free_search", [self = engine::Ref<MainGamePanel>(this), flyIndex](bool watched) {
    MainGamePanel* p = self.get();
    if (!p || !watched) return;
    LevelScreenHost& h = LevelScreenHost::Current();
    h.ReportEvent("auto_props_reward_show", {});
    if (flyIndex == 1) h.ReportEvent("show_ad_reward_bulb", {});
    if (flyIndex == 2) h.ReportEvent("show_ad_reward_bubble", {});
    if (p->board) p->board->SearchWord(false);
  });
}

// --- the free-bee bubble ---

void MainGamePanel::CheckShowBee() {
  if (!LevelScreenHost::Current().CheckShowWatchAdForBee()) return;
  // Counted from StartSearchFly, the bee appears after about 15 + 20 = 35 seconds and hides at
  // about 55 if nobody taps it. The id is kept for CancelBeeTimers.
  m_PropBeePrepareTimerId = TesselFramework::Timer::S()->Post2Really(
      {this, &MainGamePanel::StartShowBee}, kBeeOfferDelaySeconds);
}

void MainGamePanel::StartShowBee(int) {
  // This timer has fired, so its id is dropped; CancelBeeTimers must not cancel a spent id.
  m_PropBeePrepareTimerId = -1;
  if (freeBeeTrans) freeBeeTrans->SetActive(true);
  LevelScreenHost::Current().ReportEvent("gamepage_bee_show", {});
  if (auto* timer = TesselFramework::Timer::S())
    m_PropBeeShowTimerId =
        timer->Post2Really({this, &MainGamePanel::HideBee}, kBeeOfferShownSeconds);
}

void MainGamePanel::HideBee(int) {
  m_PropBeeShowTimerId = -1;
  if (freeBeeTrans) freeBeeTrans->SetActive(false);
}

void MainGamePanel::OnFreeBeeClick() {
  // The bubble goes before the ad opens and does not return if the ad is left unwatched.
  if (freeBeeTrans) freeBeeTrans->SetActive(false);
  auto* timer = TesselFramework::Timer::S();
  if (m_PropBeeShowTimerId != -1 && timer) timer->Cancel(m_PropBeeShowTimerId);
  m_PropBeeShowTimerId = -1;
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEvent("gamepage_bee_click_reward", {});
  host.ShowReward("free_bee", [self = engine::Ref<MainGamePanel>(this)](bool watched) {
    MainGamePanel* p = self.get();
    if (!p || !watched) return;
    LevelScreenHost& h = LevelScreenHost::Current();
    h.AddPropSilently(kBee, 1);
    p->ShowBee(1);
    h.ReportEvent("gamepage_bee_reward_show", {});
  });
}

void MainGamePanel::CancelBeeTimers() {
  auto* timer = TesselFramework::Timer::S();
  // Goes through pointers so that both fields are reset, even without a timer instance. An id of
  // -1 means nothing is pending, so repeated calls do nothing.
  for (int32_t* id : {&m_PropBeePrepareTimerId, &m_PropBeeShowTimerId}) {
    if (*id != -1 && timer) timer->Cancel(*id);
    *id = -1;
  }
}

}  // namespace MainGame
