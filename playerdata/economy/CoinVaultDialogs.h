#pragma once
// The coin vault's two dialogs (the vault's states are VaultRules'):
//
//   CoinVaultShopDialogPanel (27)   the offer: what a level adds ("vault_tip"), the price, the
//                                   offer's countdown ("limited_time" + "1d 23hr 59min 59s", real
//                                   time; the dialog closes when it runs out) and the buy button.
//                                   The top bar opens above it; a glow shows 0.3 s after the
//                                   open and goes when the close starts. Reports
//                                   "coin_vault_popup" {level}.
//   CoinVaultStateDialogPanel (28)  the vault: the coins inside, the lifetime total, and a button
//                                   that opens it when the draw need is reached ("open": the
//                                   coins burst into the balance, "collect_vault_coins" {coins})
//                                   or sends the player to play ("play": the level starts when
//                                   the level screen is not open).
//
// Buying checks the balance first ("Insufficient coins" floats up when short), then takes the
// price with PropMgr::AddProp(Coin, -price) and its events, marks the vault bought (which sends
// OnVaultStateChange), queues the vault dialog and reports "buy_coin_vault"; the offer stays
// open until the player closes it.
//
//   UIMgr::S()->OpenDialogPanel(UIID::CoinVaultShopDialogPanel, DialogShowType::ShowNew);
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine

namespace MainGame {

class CoinVaultShopDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "CoinVaultShopDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::CoinVaultShopDialogPanel;
  static constexpr float kEffectDelay = 0.3f;  // seconds of game time
  static constexpr float kBuyTextGap = 239.0f;

  static void DescribeView(engine::ViewFields<CoinVaultShopDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> emptyBtn;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> costCoinText;
  engine::Ref<engine::Text> leftTimeText;
  engine::Ref<engine::Text> buyText;
  std::vector<engine::Ref<engine::Animation>> animations;
  engine::Ref<engine::GameObject> effect;

  void OnBuyBtnClick();
  int32_t timerId() const { return m_TimerId; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void RefreshUI();
  void AdjustBuyTextPos();
  void ShowEffect();
  void HideEffect();
  void OnTimerTick(int32_t count);
  void WriteLeftTime();

  int32_t m_TimerId = -1;
  double m_LeftSeconds = 0;
};

class CoinVaultStateDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "CoinVaultStateDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::CoinVaultStateDialogPanel;

  static void DescribeView(engine::ViewFields<CoinVaultStateDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> emptyBtn;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> btnText;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> vaultCoinsText;
  engine::Ref<engine::Text> allGetCoinsText;
  engine::Ref<engine::Image> vaultIcon;
  engine::Ref<engine::HorizontalLayoutGroup> layout;
  std::vector<engine::Ref<engine::Animation>> animations;
  // The vault's pictures: 0 filling, 1 ready.
  static constexpr const char* kVaultSprites[2] = {"ic_vault", "chest_open"};

  void RefreshUI();
  void OnBtnClick() {
    if (m_BtnClickAction) m_BtnClickAction();
  }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void ClickToDraw();
  void ClickToPlay();

  std::function<void()> m_BtnClickAction;
};

}  // namespace MainGame
