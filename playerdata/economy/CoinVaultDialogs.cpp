/*
 * Drives the coin vault's offer dialog and its state dialog, which share the saved GameData: a
 * purchase in the first marks the vault there and opens the second, which draws its counts from
 * there. Prices, thresholds and the current level come from EconomyHost, and coins move through
 * PropMgr. DescribeView ties fields and clicks to node paths, and the open handlers fill the
 * fields it bound. The offer also owns a countdown timer whose id is -1 while none runs.
 */
#include "playerdata/economy/CoinVaultDialogs.h"

#include <string>

#include "base/CaseMap.h"
#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/economy/VaultRules.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/TransTxtPostType.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {
namespace {

std::string Localise(const std::string& key, const std::vector<std::string>& args = {}) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
      key, TesselFramework::I18NMgr::Args(args.begin(), args.end()));
}

std::string Upper(const std::string& text) {
  return base::ToUpper(text, TesselFramework::CurrentTextCulture());
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.get()) t->set_text(value);
}

void EnableAll(const std::vector<engine::Ref<engine::Animation>>& animations) {
  for (const auto& a : animations)
    if (engine::Animation* anim = a.get()) anim->set_enabled(true);
}

}  // namespace

// ---- CoinVaultShopDialogPanel ----

void CoinVaultShopDialogPanel::DescribeView(engine::ViewFields<CoinVaultShopDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&CoinVaultShopDialogPanel::emptyBtn>("+emptyBtn")
      .OnClick<&CoinVaultShopDialogPanel::OnClickClose>();
  v.Bind<&CoinVaultShopDialogPanel::animRoot>("bg");
  v.Bind<&CoinVaultShopDialogPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&CoinVaultShopDialogPanel::OnClickClose>();
  v.Bind<&CoinVaultShopDialogPanel::effect>("bg/+effect");
  v.Bind<&CoinVaultShopDialogPanel::animations>({"bg/+vault"});
  v.Bind<&CoinVaultShopDialogPanel::tipText>("bg/+tipText");
  v.Bind<&CoinVaultShopDialogPanel::leftTimeText>("bg/+leftTimeText");
  v.Bind<&CoinVaultShopDialogPanel::buyBtn>("bg/+buyBtn")
      .OnClick<&CoinVaultShopDialogPanel::OnBuyBtnClick>();
  v.Bind<&CoinVaultShopDialogPanel::buyText>("bg/+buyBtn/price/+buyText");
  v.Bind<&CoinVaultShopDialogPanel::costCoinText>("bg/+buyBtn/price/+costCoinText");
}

void CoinVaultShopDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void CoinVaultShopDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  OpenDependPanel<TopBarPanel>(1);
  EnableAll(animations);
  // The dialog may be gone when the delay ends, so the callback holds a Ref and asks it again
  // instead of using this.
  TesselFramework::CustomExtensions::CallWithDelay(
      this, kEffectDelay, [self = engine::Ref<CoinVaultShopDialogPanel>(this)] {
        if (CoinVaultShopDialogPanel* d = self.get()) d->ShowEffect();
      });
  AddAnimStartCloseAction([self = engine::Ref<CoinVaultShopDialogPanel>(this)] {
    if (CoinVaultShopDialogPanel* d = self.get()) d->HideEffect();
  });
  EconomyHost& host = EconomyHost::Current();
  PlayerDataHost::Current().Report("coin_vault_popup", "level", host.CurrentLevelNum());
  RefreshUI();
  m_LeftSeconds =
      VaultRules::OfferSecondsLeft(SaveDataMgr::S().GetGameData(), base::DateTime::Now());
  // With no time left, no timer starts and the label is not written; m_TimerId keeps -1, so
  // OnClose has nothing to cancel.
  if (m_LeftSeconds > 0) {
    WriteLeftTime();
    m_TimerId = TesselFramework::Timer::S()->Post2Really(
        {this, &CoinVaultShopDialogPanel::OnTimerTick}, 1.0f, -1);
  }
  AdjustBuyTextPos();
}

void CoinVaultShopDialogPanel::RefreshUI() {
  const EconomyHost& host = EconomyHost::Current();
  SetText(tipText, Localise("vault_tip", {std::to_string(host.VaultLevelRewardCoin())}));
  SetText(costCoinText, std::to_string(host.VaultCostCoin()));
}

void CoinVaultShopDialogPanel::WriteLeftTime() {
  SetText(leftTimeText, Localise("limited_time") + TesselFramework::DateHelper::FormatLeftTimeLong(
                                                       static_cast<int32_t>(m_LeftSeconds)));
}

// Takes one second off per tick and closes the dialog when nothing is left. From 2.5 seconds the
// label starts at 2, then the ticks leave 1.5 (shown as 1), 0.5 (shown as 0) and -0.5, which the
// cast also turns into 0, and that third tick closes.
void CoinVaultShopDialogPanel::OnTimerTick(int32_t /*count*/) {
  m_LeftSeconds -= 1;
  WriteLeftTime();
  if (m_LeftSeconds > 0) return;
  // Cancelled and reset before CloseSelfPanel, so OnClose finds -1 and does not cancel the same id
  // again.
  TesselFramework::Timer::S()->Cancel(m_TimerId);
  m_TimerId = -1;
  CloseSelfPanel();
}

// Shifts the text left by half of its own width plus the gap, so a wider text starts further left.
// With a preferred width of 161 and the gap of 239, x becomes -(161 + 239) / 2 = -200.
void CoinVaultShopDialogPanel::AdjustBuyTextPos() {
  engine::Text* label = buyText.get();
  if (!label) return;
  const float w = label->preferredWidth();
  label->transform()->set_localPosition({-(w + kBuyTextGap) / 2, 0, 0});
}

void CoinVaultShopDialogPanel::ShowEffect() {
  if (engine::GameObject* e = effect.get()) e->SetActive(true);
}

void CoinVaultShopDialogPanel::HideEffect() {
  if (engine::GameObject* e = effect.get()) e->SetActive(false);
}

void CoinVaultShopDialogPanel::OnBuyBtnClick() {
  const int32_t price = EconomyHost::Current().VaultCostCoin();
  PropMgr& props = PropMgr::S();
  // A balance equal to the price is enough: at a price of 900, 900 coins buy, while 899 bring up
  // the message and neither take coins nor mark the vault.
  if (props.GetPropCount(PropEnum::Coin) < price) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(Localise("Insufficient coins"));
    return;
  }
  props.AddProp(PropEnum::Coin, -price, true);
  // Marked before the vault dialog is asked for, since that dialog draws itself from this same
  // GameData.
  SaveDataMgr::S().GetGameData().SetGetVault();
  // Without a UI manager the dialog is skipped, but the purchase stands and is still reported.
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenDialogPanel(TesselFramework::UIID::CoinVaultStateDialogPanel);
  PlayerDataHost::Current().Report("buy_coin_vault");
}

// Closing early must stop the countdown: the timer was given this and a method, not a Ref checked
// on each call, so a later tick would run on a closed dialog.
void CoinVaultShopDialogPanel::OnClose() {
  BaseDialogPanel::OnClose();
  if (m_TimerId != -1) {
    TesselFramework::Timer::S()->Cancel(m_TimerId);
    m_TimerId = -1;
  }
}

// ---- CoinVaultStateDialogPanel ----

void CoinVaultStateDialogPanel::DescribeView(engine::ViewFields<CoinVaultStateDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&CoinVaultStateDialogPanel::emptyBtn>("+emptyBtn")
      .OnClick<&CoinVaultStateDialogPanel::OnClickClose>();
  v.Bind<&CoinVaultStateDialogPanel::animRoot>("bg");
  v.Bind<&CoinVaultStateDialogPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&CoinVaultStateDialogPanel::OnClickClose>();
  v.Bind<&CoinVaultStateDialogPanel::vaultIcon>("bg/+vaultIcon");
  // The same node as vaultIcon, bound a second time for its Animation; the first binding gives the
  // Image whose sprite RefreshUI swaps.
  v.Bind<&CoinVaultStateDialogPanel::animations>({"bg/+vaultIcon"});
  v.Bind<&CoinVaultStateDialogPanel::layout>("bg/+coins");
  v.Bind<&CoinVaultStateDialogPanel::vaultCoinsText>("bg/+coins/+vaultCoinsText");
  v.Bind<&CoinVaultStateDialogPanel::allGetCoinsText>("bg/+allGetCoinsText");
  v.Bind<&CoinVaultStateDialogPanel::tipText>("bg/+tipText");
  v.Bind<&CoinVaultStateDialogPanel::btn>("bg/+btn")
      .OnClick<&CoinVaultStateDialogPanel::OnBtnClick>();
  v.Bind<&CoinVaultStateDialogPanel::btnText>("bg/+btn/+btnText");
}

void CoinVaultStateDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void CoinVaultStateDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  OpenDependPanel<TopBarPanel>(1);
  EnableAll(animations);
  RefreshUI();
  // The layout lays the coin row out once its texts are in, on the next frame.
  if (engine::HorizontalLayoutGroup* row = layout.get()) row->set_enabled(false);
  TesselFramework::CustomExtensions::CallWithDelay(
      this, 0, [self = engine::Ref<CoinVaultStateDialogPanel>(this)] {
        CoinVaultStateDialogPanel* d = self.get();
        if (engine::HorizontalLayoutGroup* row = d ? d->layout.get() : nullptr)
          row->set_enabled(true);
      });
}

// Redraws the dialog from the save. The tip, caption, picture and click action follow from the one
// ready flag, so they change together; a new state has to set each of them.
void CoinVaultStateDialogPanel::RefreshUI() {
  const GameData& data = SaveDataMgr::S().GetGameData();
  const int32_t need = EconomyHost::Current().GetVaultDrawNeed();
  // Reaching the need exactly counts as ready: with a need of 3000, 3000 coins offer the draw and
  // 2999 still send the player to play.
  const bool ready = data.vaultCoinCount >= need;
  if (!ready) {
    SetText(tipText, Localise("vault_open_tip", {std::to_string(need)}));
    SetText(btnText, Upper(Localise("play")));
    m_BtnClickAction = [this] { ClickToPlay(); };
  } else {
    SetText(tipText, Localise("vault_draw_tip"));
    SetText(btnText, Upper(Localise("open")));
    m_BtnClickAction = [this] { ClickToDraw(); };
  }
  if (engine::Image* image = vaultIcon.get()) {
    image->set_sprite(FindSprite(kVaultSprites[ready ? 1 : 0]));
    // Fits the image to the sprite just set; otherwise both pictures would be drawn in the same
    // rectangle, whatever their own sizes.
    image->SetNativeSize();
  }
  using TesselFramework::CustomExtensions::NumToString;
  SetText(vaultCoinsText, NumToString(std::to_string(data.vaultCoinCount)));
  SetText(allGetCoinsText,
          NumToString(std::to_string(data.vaultLifeCoinCount)) + " " + Localise("vault_life_coin"));
}

void CoinVaultStateDialogPanel::ClickToDraw() {
  GameData& data = SaveDataMgr::S().GetGameData();
  // Copied before CleanVault, because data is a reference to the save and its count is about to be
  // cleared; the copy is what gets paid and reported.
  const int32_t coins = data.vaultCoinCount;
  data.CleanVault();
  PropMgr::S().OldAddCoinsAnim(coins, nullptr, false, nullptr);
  RefreshUI();
  PlayerDataHost::Current().Report("collect_vault_coins", "coins", coins);
}

void CoinVaultStateDialogPanel::ClickToPlay() {
  CloseSelfPanel();
  EconomyHost& host = EconomyHost::Current();
  // StartGameLevel would open the level screen again on the current level, so it is left out when
  // that screen is already open.
  if (!host.IsLevelScreenOpen()) host.StartGameLevel();
}

}  // namespace MainGame
