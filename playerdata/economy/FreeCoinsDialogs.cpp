/*
 * Drives two popups that pay the same amount of coins for one rewarded video. A click passes
 * PlayerDataHost a callback holding a Ref to the dialog; a live dialog handles the answer itself,
 * closing and then paying, and otherwise the callback pays and reports on its own. The amount is
 * read from EconomyHost on open for the label and again when the video pays, so the two agree only
 * while that value stays the same.
 */
#include "playerdata/economy/FreeCoinsDialogs.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {
namespace {

// The coin burst of one paid video: the coins are added and fly into the top bar.
void PayAdCoins(int32_t coins) {
  PropMgr::S().OldAddCoinsAnim(coins, nullptr, false, nullptr);
}

}  // namespace

// ---- FreeCoinsDialogPanel ----

void FreeCoinsDialogPanel::DescribeView(engine::ViewFields<FreeCoinsDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&FreeCoinsDialogPanel::bgCloseBtn>("+bgCloseBtn")
      .OnClick<&FreeCoinsDialogPanel::OnClickClose>();
  v.Bind<&FreeCoinsDialogPanel::animRoot>("+bgTrans");
  // The same node as animRoot, bound again as a RectTransform so that OnPanelOpen can set its
  // size.
  v.Bind<&FreeCoinsDialogPanel::bgTrans>("+bgTrans");
  v.Bind<&FreeCoinsDialogPanel::closeBtn>("+bgTrans/+closeBtn")
      .OnClick<&FreeCoinsDialogPanel::OnClickClose>();
  v.Bind<&FreeCoinsDialogPanel::coinText>("+bgTrans/reward/+coinText");
  v.Bind<&FreeCoinsDialogPanel::adBtn>("+bgTrans/+adBtn")
      .OnClick<&FreeCoinsDialogPanel::OnClickAdBtn>();
  v.Bind<&FreeCoinsDialogPanel::dailyRewardBtnText>("+bgTrans/dailyRewardBtn/+dailyRewardBtnText");
  v.Bind<&FreeCoinsDialogPanel::dailyRewardTipObj>("+bgTrans/dailyRewardBtn/+dailyRewardTipObj");
}

void FreeCoinsDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void FreeCoinsDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  PlayerDataHost::Current().Report("free_coin_dialog_show");
  if (engine::Text* t = coinText.get())
    t->set_text(std::to_string(EconomyHost::Current().AdRewardCoins()));
  // The size is set in code, so whatever size the layout gave this node is overwritten on open.
  if (engine::RectTransform* bg = bgTrans.get()) bg->set_sizeDelta({kBgWidth, kBgHeight});
}

void FreeCoinsDialogPanel::OnClickAdBtn() {
  PlayerDataHost& host = PlayerDataHost::Current();
  host.ShowRewardVideo([self = engine::Ref<FreeCoinsDialogPanel>(this)](bool earned) {
    if (FreeCoinsDialogPanel* d = self.get()) {
      d->OnEarnedReward(earned);
    } else if (earned) {
      // Does what OnEarnedReward does apart from closing; a change to the report or the payment
      // has to be made in both places.
      PlayerDataHost::Current().Report("store_reward_show");
      PayAdCoins(EconomyHost::Current().AdRewardCoins());
    }
  });
  // From here on the code uses the local host and no member, so it does not depend on the dialog
  // still being open if the video answers during the call.
  host.Report("free_coin_click_watch");
  host.Report("click_store_reward");
  if (EconomyHost::Current().IsInChallenge()) host.Report("DC_free_coin");
}

void FreeCoinsDialogPanel::OnEarnedReward(bool reward) {
  if (!reward) return;
  PlayerDataHost::Current().Report("store_reward_show");
  const int32_t coins = EconomyHost::Current().AdRewardCoins();
  // The amount is already in a local and PayAdCoins is a free function, so paying needs nothing of
  // the dialog once DoClose has run.
  DoClose();
  PayAdCoins(coins);
}

void FreeCoinsDialogPanel::OnClickDailyRewardBtn() {
  TesselFramework::UIMgr::S()->OpenDialogPanel(TesselFramework::UIID::NewDailyRewardDialogPanel,
                                               TesselFramework::UIMgr::DialogShowType::ShowNew);
  const bool collected = SaveDataMgr::S().GetGameData().IsTodayHasCollectReward();
  PlayerDataHost::Current().Report(collected ? "click_store_DG_open" : "click_store_DG_claim");
}

void FreeCoinsDialogPanel::RefreshNewDailyCollectState() {
  const bool collected = SaveDataMgr::S().GetGameData().IsTodayHasCollectReward();
  if (engine::Text* t = dailyRewardBtnText.get())
    t->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(collected ? "open" : "claim"));
  if (engine::GameObject* tip = dailyRewardTipObj.get()) tip->SetActive(!collected);
}

// ---- AdFreeCoinPanel ----

void AdFreeCoinPanel::DescribeView(engine::ViewFields<AdFreeCoinPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&AdFreeCoinPanel::animRoot>("bg");
  v.Bind<&AdFreeCoinPanel::closeBtn>("bg/+closeBtn").OnClick<&AdFreeCoinPanel::OnClickClose>();
  v.Bind<&AdFreeCoinPanel::text>("bg/+text");
  v.Bind<&AdFreeCoinPanel::watchBtn>("bg/+watchBtn").OnClick<&AdFreeCoinPanel::OnClickWatch>();
}

void AdFreeCoinPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void AdFreeCoinPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // Counted on open, before the player decides, so a popup closed without watching counts too.
  SaveDataMgr::S().GetGameData().AddFreeAdShowCount();
  if (engine::Text* t = text.get()) {
    t->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
        "Watch a quick video", {std::to_string(EconomyHost::Current().AdRewardCoins())}));
  }
  PlayerDataHost::Current().Report("free_coins_popup_show");
}

void AdFreeCoinPanel::OnClickWatch() {
  PlayerDataHost& host = PlayerDataHost::Current();
  host.Report("free_coins_popup_click_watch");
  host.ShowRewardVideo([self = engine::Ref<AdFreeCoinPanel>(this)](bool earned) {
    if (AdFreeCoinPanel* d = self.get()) {
      d->OnAdFinish(earned);
    } else if (earned) {
      // Keeps the order of OnAdFinish, pay and then report; the other popup reports first.
      PayAdCoins(EconomyHost::Current().AdRewardCoins());
      PlayerDataHost::Current().Report("free_coins_popup_ad_show");
    }
  });
  // Marks the click, not the payment: it is set without looking at the answer, so a video that
  // does not pay still leaves the mark.
  SaveDataMgr::S().GetGameData().SetClickFreeAd();
}

void AdFreeCoinPanel::OnAdFinish(bool reward) {
  if (!reward) return;
  const int32_t coins = EconomyHost::Current().AdRewardCoins();
  DoClose();
  PayAdCoins(coins);
  PlayerDataHost::Current().Report("free_coins_popup_ad_show");
}

}  // namespace MainGame
