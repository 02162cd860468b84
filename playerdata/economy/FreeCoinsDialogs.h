#pragma once
// The two free-coin popups, both paid with one rewarded video of EconomyHost::AdRewardCoins()
// coins that burst into the top bar (PropMgr::OldAddCoinsAnim adds them):
//
//   FreeCoinsDialogPanel (7)  the top bar's add button outside the store test, a booster the
//                             player cannot pay. Reports "free_coin_dialog_show" on open,
//                             "free_coin_click_watch" and "click_store_reward" (and "DC_free_coin"
//                             in a daily challenge) on the watch button, "store_reward_show" when
//                             the video pays.
//   AdFreeCoinPanel (54)      the store's leaving offer (StoreRules::OnClose) and the store's
//                             stand-in for a shortage once marked. Counts
//                             GameData.freeAdShowCount on open ("free_coins_popup_show"), marks
//                             GameData.clickFreeAd on the watch button
//                             ("free_coins_popup_click_watch"), "free_coins_popup_ad_show" when
//                             the video pays.
//
//   UIMgr::S()->OpenPanel(UIID::FreeCoinsDialogPanel);
//   UIMgr::S()->OpenDialogPanel(UIID::AdFreeCoinPanel);
//
// A video that pays closes the dialog at once (no closing animation) and then bursts the coins;
// a video that does not pay changes nothing, and the dialog stays for another try. The video's
// answer may come after the dialog has gone (closed by the back key meanwhile): the coins are
// still paid, since the player watched for them.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class FreeCoinsDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "FreeCoinsDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::FreeCoinsDialogPanel;
  static constexpr float kBgWidth = 974.0f;
  static constexpr float kBgHeight = 480.0f;

  static void DescribeView(engine::ViewFields<FreeCoinsDialogPanel>& v);

  engine::Ref<engine::Button> bgCloseBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::RectTransform> bgTrans;
  // The daily login gift's button and its "not collected yet" mark. The dialog keeps them hidden:
  // no button leads here from this dialog, and nothing refreshes them.
  engine::Ref<engine::Text> dailyRewardBtnText;
  engine::Ref<engine::GameObject> dailyRewardTipObj;

  // Opens the daily login gift at once, reporting whether today's gift was collected already.
  void OnClickDailyRewardBtn();
  // "open" once today's gift was collected, else "claim" with the mark shown.
  void RefreshNewDailyCollectState();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void OnClickAdBtn();
  void OnEarnedReward(bool reward);
};

class AdFreeCoinPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "AdFreeCoinPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::AdFreeCoinPanel;

  static void DescribeView(engine::ViewFields<AdFreeCoinPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> watchBtn;
  engine::Ref<engine::Text> text;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void OnClickWatch();
  void OnAdFinish(bool reward);
};

}  // namespace MainGame
