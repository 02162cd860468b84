// MainGamePanel: the booster row, its prices and guides, and what a tap on a booster pays. The
// board's part (reveal, shuffle, light) is the controller's (GameBoard); a tap the board cannot
// apply costs nothing, a shuffle included (paid only when the board really shuffled).
#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"

namespace MainGame {
namespace {

// Accepts null, so callers can pass the raw pointer of a button the panel may not have.
void Show(PropButton* button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

void PlaySound(const char* name) {
  TesselFramework::AudioMgr::S()->PlaySoundShoot(name);
}

}  // namespace

// Decides which boosters this level offers and which one, if any, needs a guide.
// CheckAndShowPropGuide reads that choice later, so this must run first. The lightning button is
// not touched here, as it has its own unlock rule in RefreshLightning.
void MainGamePanel::InitProp() {
  Show(tipsPropBtn.get(), false);
  Show(searchPropBtn.get(), false);
  Show(shufflePropBtn.get(), false);
  if (hintBtn) hintBtn->gameObject()->SetActive(false);
  LevelScreenHost& host = LevelScreenHost::Current();
  BoosterSet set = BoosterRules::ByProgress(host.PlayCount(), host.IsUnLockLevel(), host.Guides());
  Show(searchPropBtn.get(), set.search);
  if (hintBtn) hintBtn->gameObject()->SetActive(set.hint);
  Show(shufflePropBtn.get(), set.shuffle);
  Show(tipsPropBtn.get(), set.tips);
  m_GuidePropType = set.guide;
  UpdatePropButton();
  UpdateBottomSize();
}

void MainGamePanel::RefreshLightning() {
  Show(lightningBtn.get(), LevelScreenHost::Current().SplashUnlocked());
  UpdateBottomSize();
}

// The hint button is not in the list: it is a plain button paid for by a reward and not by stock
// or coins.
void MainGamePanel::UpdatePropButton() {
  for (PropButton* b :
       {searchPropBtn.get(), shufflePropBtn.get(), tipsPropBtn.get(), lightningBtn.get()})
    if (b) b->UpdateProp(0);
}

// Fits the active buttons into the row's width. Call it after any change of visibility; several
// calls in one frame each schedule a fit, and repeating it on the same row gives the same result.
void MainGamePanel::UpdateBottomSize() {
  // One frame later: the row's children have taken their new state by then.
  TesselFramework::CustomExtensions::CallWithDelay(
      this, -1, [self = engine::Ref<MainGamePanel>(this)] {
        MainGamePanel* p = self.get();
        if (!p || !p->bottomGroup) return;
        engine::Transform* row = p->bottomGroup->transform();
        const int n = row->childCount();
        if (n == 0) return;
        const float W = row->gameObject()->rectTransform()->rect().width;
        float w = 0;
        int k = 0;
        for (int i = 0; i < n; ++i) {
          engine::GameObject* child = row->GetChild(i)->gameObject();
          // The first child with a non-zero width stands for all of them, active or not, so the
          // row expects buttons of equal width. Only active ones are counted: with 5 children, 3
          // of them active and 160 wide, in a row of 1000, the fit is asked for (1000, 160, 3).
          if (w == 0 && child->rectTransform()) w = child->rectTransform()->rect().width;
          if (child->activeSelf()) ++k;
        }
        if (k == 0) return;
        RowFit fit = LevelScreenLayout::FitBottomRow(W, w, k);
        // Inactive children are scaled too, so a button switched on later already has the row's
        // scale.
        for (int i = 0; i < n; ++i)
          row->GetChild(i)->set_localScale({fit.scale, fit.scale, 1});
        p->bottomGroup->set_spacing(fit.spacing);
      });
}

// m_GuidePropType holds a single type, so at most one of the tests below picks a button, and only
// if its guide was not shown before. Hint has no guide here.
void MainGamePanel::CheckAndShowPropGuide() {
  LevelScreenHost& host = LevelScreenHost::Current();
  const GuidesShown shown = host.Guides();
  PropButton* button = nullptr;
  if (m_GuidePropType == BoosterType::Search && !shown.search) button = searchPropBtn.get();
  if (m_GuidePropType == BoosterType::Shuffle && !shown.shuffle) button = shufflePropBtn.get();
  if (m_GuidePropType == BoosterType::Tips && !shown.tips) button = tipsPropBtn.get();
  if (!button) return;
  // Set before the guide appears, because the tap handlers compare this type with their own to
  // make the guided use free.
  host.SetCurGuidePropType(m_GuidePropType);
  // With the layout group off, the row does not rearrange its children while the guide is up. This
  // method does not turn it on again.
  if (bottomGroup) bottomGroup->set_enabled(false);
  if (propGuide) propGuide->GuideProp(button);
  UpdatePropButton();
}

bool MainGamePanel::CanPlay() const {
  return !LevelScreenHost::Current().levelFinish() &&
         UI::Board::BoardHost::Current().ReadyToClick();
}

// The handlers call this after reading the current guide type and paying, so closing the guide
// cannot change whether this use was free.
void MainGamePanel::CloseGuideOnUse() {
  if (LevelScreenHost::Current().InPropGuide() && propGuide) propGuide->HideGuideProp();
}

// Called only after the board has applied the booster. It chooses the payment again from the
// current stock and coins; should that now come out as Offer, nothing is taken.
void MainGamePanel::PayBooster(BoosterType type, int32_t price, bool free) {
  LevelScreenHost& host = LevelScreenHost::Current();
  const int32_t prop = static_cast<int32_t>(BoosterRules::PropOf(type));
  switch (BoosterRules::ChoosePayment(free, host.PropCount(prop), host.Coins(), price)) {
    case Payment::Free:
    case Payment::Offer:
      break;
    case Payment::UseOwned:
      host.AddProp(prop, -1);
      break;
    case Payment::PayCoins:
      host.RefreshCoins(-price);
      break;
  }
  UpdatePropButton();
}

void MainGamePanel::OnShuffleClick() {
  if (!CanPlay()) return;
  LevelScreenHost& host = LevelScreenHost::Current();
  const auto type = BoosterType::Shuffle;
  // Counted before the outcome is known, so a tap that ends in an offer or that the board refuses
  // is counted as well.
  host.AddUserDayBoosterUse(type);
  const int32_t prop = static_cast<int32_t>(BoosterProp::Shuffle);
  Payment pay = BoosterRules::ChoosePayment(host.CurGuidePropType() == type, host.PropCount(prop),
                                            host.Coins(), BoosterRules::kShufflePrice);
  if (pay == Payment::Offer) {
    host.ReactionProp(prop, BoosterRules::kShufflePrice);
  } else if (board && board->ShuffleBoard(false)) {
    // Paid only when the board really shuffled: a tap while tiles move takes nothing.
    PlaySound("use_shuffle");
    PayBooster(type, BoosterRules::kShufflePrice, pay == Payment::Free);
  }
  CloseGuideOnUse();
  // Reported for each tap that passed CanPlay, whatever came of it. In a challenge a second event
  // with the day's parameters follows.
  host.ReportEvent("prop_shuffle", host.LevelLogParams());
  if (host.IsInChallenge()) host.ReportEvent("DC_prop_shuffle", host.DcTodayParams());
}

void MainGamePanel::OnSearchClick() {
  if (!CanPlay()) return;
  LevelScreenHost& host = LevelScreenHost::Current();
  const auto type = BoosterType::Search;
  host.AddUserDayBoosterUse(type);
  const int32_t prop = static_cast<int32_t>(BoosterProp::Search);
  Payment pay = BoosterRules::ChoosePayment(host.CurGuidePropType() == type, host.PropCount(prop),
                                            host.Coins(), BoosterRules::kSearchPrice);
  if (pay == Payment::Offer) {
    host.ReactionProp(prop, BoosterRules::kSearchPrice);
  } else {
    // Stored before the board is called, so anything that call sets off already finds the position
    // of the button tapped this time.
    if (searchPropBtn) clickToolPos = searchPropBtn->transform()->position();
    if (board && board->SearchWord(false)) {
      PlaySound("use_search");
      PayBooster(type, BoosterRules::kSearchPrice, pay == Payment::Free);
    }
  }
  CloseGuideOnUse();
  host.ReportEvent("prop_search", host.LevelLogParams());
  if (host.IsInChallenge()) host.ReportEvent("DC_prop_search", host.DcTodayParams());
}

// Allows one tipped word at a time: while one is open the tap ends before it is counted or
// reported.
void MainGamePanel::OnTipsClick() {
  if (!CanPlay()) return;
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (progress && !progress->tipsWords.empty()) return;  // a tipped word is still open
  LevelScreenHost& host = LevelScreenHost::Current();
  const auto type = BoosterType::Tips;
  host.AddUserDayBoosterUse(type);
  const int32_t prop = static_cast<int32_t>(BoosterProp::Tip);
  // Unlike shuffle and search, the guide does not make a tip free in a challenge; there the normal
  // payment applies.
  const bool free = host.CurGuidePropType() == type && !host.IsInChallenge();
  Payment pay = BoosterRules::ChoosePayment(free, host.PropCount(prop), host.Coins(),
                                            BoosterRules::kTipsPrice);
  if (pay == Payment::Offer) {
    host.ReactionProp(prop, BoosterRules::kTipsPrice);
  } else {
    if (tipsPropBtn) clickToolPos = tipsPropBtn->transform()->position();
    if (board && board->TipsWord()) {
      PlaySound("use_hint");
      PayBooster(type, BoosterRules::kTipsPrice, free);
    }
  }
  CloseGuideOnUse();
  host.ReportEvent("prop_tips", host.LevelLogParams());
  if (host.IsInChallenge()) host.ReportEvent("DC_prop_tips", host.DcTodayParams());
}

// No stock or coins are involved: the price is the reward flow, and the board acts only if it
// reports success. The events at the end are sent at the tap, without waiting for that result.
void MainGamePanel::OnHintClick() {
  if (!CanPlay()) return;
  LevelScreenHost& host = LevelScreenHost::Current();
  host.AddUserDayBoosterUse(BoosterType::Hint);
  host.ShowReward("hint", [self = engine::Ref<MainGamePanel>(this)](bool rewarded) {
    MainGamePanel* p = self.get();
    if (!p || !rewarded) return;
    LevelScreenHost::Current().ReportEvent("hint_reward_show", {});
    if (p->hintBtn) p->clickToolPos = p->hintBtn->transform()->position();
    // The panel may have gone by the time either callback runs, so each tests the reference for
    // itself. The sound plays only if the board really found a word to reveal.
    TesselFramework::CustomExtensions::CallWithDelay(p, 0.1f, [self] {
      MainGamePanel* screen = self.get();
      if (screen && screen->board && screen->board->SearchWord(true)) PlaySound("use_search");
    });
  });
  host.ReportEvent("click_hint_reward", {});
  host.ReportEvent("prop_hint", host.LevelLogParams());
  if (host.IsInChallenge()) host.ReportEvent("DC_prop_hint", host.DcTodayParams());
}

// The board acts first and the cost follows. If it lights no word, a message appears and nothing
// is taken. With neither stock nor enough coins, the board is not asked and the free-coins dialog
// opens.
void MainGamePanel::OnLightningBtnClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.LightningCount() > 0 || host.Coins() >= BoosterRules::kLightningPrice) {
    if (board && board->LightningWord()) {
      host.ReportEvent("use_lightning", {{"level", host.CurrentLevelNum()}});
      PlaySound("fly_trail");
      // Stock goes before coins: with 1 lightning left and plenty of coins, the stock falls to 0
      // and the coins stay. The next use then costs coins.
      if (host.LightningCount() > 0)
        host.RefreshLightningPropCount(-1);
      else
        host.RefreshCoins(-BoosterRules::kLightningPrice);
      UpdatePropButton();
    } else {
      TesselFramework::FloatMessagePanel::ShowFloatMsg(
          TesselFramework::I18NMgr::S().GetCurrentLanguageStr("all_words_lightning"));
    }
    return;
  }
  host.ReportEventByConfig("insufficient_coin");
  host.OpenFreeCoinsDialog();
}

// Plays the unlock animation with the button disabled and its price and count hidden, then
// refreshes and enables it.
void MainGamePanel::UnlockSplashTool() {
  PropButton* button = lightningBtn.get();
  if (!button) return;
  auto* click = button->gameObject()->GetComponent<engine::Button>();
  if (click) click->set_interactable(false);
  if (button->coins) button->coins->SetActive(false);
  if (button->counts) button->counts->SetActive(false);
  StartCoroutine(ShowBtnUnlockAnim(button->transform(), [self = engine::Ref<MainGamePanel>(this)] {
    MainGamePanel* p = self.get();
    if (!p || !p->lightningBtn) return;
    p->lightningBtn->UpdateProp(0);
    if (auto* b = p->lightningBtn->gameObject()->GetComponent<engine::Button>())
      b->set_interactable(true);
    // Fires the tool as if the player had tapped it, so this first use follows the ordinary rules
    // and takes a lightning or coins if the board applies it.
    p->OnLightningBtnClick();
  }));
}

// Shared unlock animation; t must not be null. It takes three frames plus 1.8 s and then calls
// action. If the button is destroyed at one of the checks on the way, the routine ends and action
// is not called.
engine::Routine MainGamePanel::ShowBtnUnlockAnim(engine::Transform* t,
                                                 std::function<void()> action) {
  engine::Ref<engine::Transform> target(t);
  t->gameObject()->SetActive(true);
  co_await engine::WaitFrame();
  UpdateBottomSize();
  // UpdateBottomSize does its work a frame later, so these waits let the row write the button's
  // scale before it is read below.
  co_await engine::WaitFrame();
  co_await engine::WaitFrame();
  if (!target) co_return;
  // The button grows in where the row put it: out-back to twice its size, a pause, the trail
  // sound, then back to the row's scale.
  const float scale = target->localScale().x;
  // The row's scale was read just before this reset; the other way round it would be lost. With a
  // row scale of 0.9 the button goes from 0 to 1.8, then settles at 0.9.
  target->set_localScale({0, 0, 1});
  engine::Tween grow = TesselFramework::GlideHelper::DoScale(target.get(), 2 * scale, 0.3f);
  grow.SetEase(engine::Ease::OutBack);
  co_await engine::WaitForSeconds(0.8f);
  if (!target) co_return;
  PlaySound("fly_trail");
  TesselFramework::GlideHelper::DoScale(target.get(), scale, 1.0f);
  co_await engine::WaitForSeconds(1.0f);
  // The target is not tested again after the last wait, which is why both callers check their
  // button inside the action.
  if (action) action();
}

}  // namespace MainGame
