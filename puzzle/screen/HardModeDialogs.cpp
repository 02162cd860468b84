/*
 * The guide dialog only closes itself; the hint dialog makes a decision at opening and acts on it
 * later. RefreshOffer stores the result of CanShuffle in m_OffersShuffle, and the confirm button
 * follows that stored value. Both of its routes, the direct shuffle and the rewarded ad, end in
 * Shuffle, which has the level screen do the work and closes the dialog.
 */
#include "puzzle/screen/HardModeDialogs.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/Buttons.h"
#include "puzzle/screen/BoosterRules.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"

namespace MainGame {
namespace {

std::string Localised(const std::string& key) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

}  // namespace

// --- HardModeGuideDialogPanel ---

void HardModeGuideDialogPanel::DescribeView(engine::ViewFields<HardModeGuideDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&HardModeGuideDialogPanel::animRoot>("bg");
  v.Bind<&HardModeGuideDialogPanel::_closebtn>("bg/+closebtn")
      .OnClick<&HardModeGuideDialogPanel::OnCloseClick>();
  // Shares the close button's handler: confirming the notice has no effect beyond closing it.
  v.Bind<&HardModeGuideDialogPanel::_gotitbtn>("bg/+gotitbtn")
      .OnClick<&HardModeGuideDialogPanel::OnCloseClick>();
}

// --- HardModeHintDialogPanel ---

void HardModeHintDialogPanel::DescribeView(engine::ViewFields<HardModeHintDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&HardModeHintDialogPanel::animRoot>("bg");
  v.Bind<&HardModeHintDialogPanel::_backBtn>("bg/+backBtn")
      .OnClick<&HardModeHintDialogPanel::OnBackClick>();
  v.Bind<&HardModeHintDialogPanel::_confirmBtn>("bg/+confirmBtn")
      .OnClick<&HardModeHintDialogPanel::OnConfirmClick>();
  v.Bind<&HardModeHintDialogPanel::_shuffleIcon>("bg/+confirmBtn/+shuffleIcon");
  v.Bind<&HardModeHintDialogPanel::_adIcon>("bg/+confirmBtn/+adIcon");
  v.Bind<&HardModeHintDialogPanel::_contentDes>("bg/+contentDes");
  v.Bind<&HardModeHintDialogPanel::_confirmBtnDes>("bg/+confirmBtn/+confirmBtnDes");
}

// Any one of the three sources is enough, tried from the free shuffle to the coins. With no free
// or owned shuffle and a price of 40, 39 coins give false and 40 give true.
bool HardModeHintDialogPanel::CanShuffle() {
  LevelScreenHost& host = LevelScreenHost::Current();
  return host.CurGuidePropType() == BoosterType::Shuffle ||
         host.PropCount(static_cast<int32_t>(BoosterProp::Shuffle)) > 0 ||
         host.Coins() >= BoosterRules::kShufflePrice;
}

void HardModeHintDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // Settles the offer for this opening before the popup event is reported.
  RefreshOffer();
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEvent("board_dead_popup", {{"level", host.CurrentLevelNum()}});
}

// The message, the ad icon and the later click all depend on this one stored value, so they agree
// with each other even if the player's coins or shuffles change while the dialog is open.
void HardModeHintDialogPanel::RefreshOffer() {
  m_OffersShuffle = CanShuffle();
  if (_contentDes)
    _contentDes->set_text(
        Localised(m_OffersShuffle ? "HARD_MODE_HINT_HAS_SHUFFLE" : "HARD_MODE_HINT_WATCH_AD"));
  if (_confirmBtnDes) _confirmBtnDes->set_text(Localised("SHUFFLE"));
  // The shuffle icon and the button's label are the same for both offers; only the ad icon and the
  // message tell them apart.
  if (_shuffleIcon) _shuffleIcon->SetActive(true);
  if (_adIcon) _adIcon->SetActive(!m_OffersShuffle);
}

void HardModeHintDialogPanel::OnConfirmClick() {
  // The button's action follows the offer shown.
  if (m_OffersShuffle) {
    OnShuffleClick();
  } else {
    OnRewardClick();
  }
}

void HardModeHintDialogPanel::OnBackClick() {
  CloseSelfPanel();
  LevelScreenHost::Current().BackToHome();
}

// Also runs after a paid ad, so "board_dead_popup_click_shuffle" is reported on that route too.
// Without a current level screen no shuffle happens, but the event and the closing still follow.
void HardModeHintDialogPanel::Shuffle() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->OnGuideClickShuffle();
  LevelScreenHost::Current().ReportEvent("board_dead_popup_click_shuffle", {});
  // At once: the board is already changing under it.
  DoClose();
}

void HardModeHintDialogPanel::OnShuffleClick() {
  Shuffle();
}

void HardModeHintDialogPanel::OnRewardClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  // Counts the tap, before it is known whether the ad will pay; "board_dead_popup_reward_show"
  // counts only the ads that did.
  host.ReportEvent("board_dead_popup_click_reward", {});
  host.ShowReward("board_dead_popup",
                  [self = engine::Ref<HardModeHintDialogPanel>(this)](bool rewarded) {
                    // Nothing has been changed at this point, so the dialog can simply be used
                    // again.
                    if (!rewarded) return;
                    // A watched ad always pays, even when the offer was closed meanwhile.
                    LevelScreenHost& h = LevelScreenHost::Current();
                    h.ReportEvent("board_dead_popup_reward_show", {});
                    // Granted before Shuffle runs, so that the shuffle has one to use: a player
                    // with none goes to 1 first. If the dialog is gone by then, the shuffle is not
                    // run and the granted one remains with the player.
                    h.AddProp(static_cast<int32_t>(BoosterProp::Shuffle), 1);
                    if (HardModeHintDialogPanel* dialog = self.get()) dialog->Shuffle();
                  });
}

}  // namespace MainGame
