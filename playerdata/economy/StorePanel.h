#pragma once
// StorePanel (43): the store screen. Coin and ruby counters, the shortage tip of the scene it was
// opened for (StoreRules::TipFor), the free-coins item paid with a rewarded video (no daily
// limit: each paid video pays again), a toggle that unfolds the further items, and a count-up of
// the coin counter when coins arrive.
//
//   UIMgr::S()->OpenPanel<StorePanel>(StoreArgs{.scene = 0, .needValue = 35});
//   open-panel StorePanel / open-dialog StorePanel "0 35"      (a script: scene, shortfall)
//
// Opening: the banner hides; OnPlayAddCoinAni (22) counts coinText up like the top bar's (after
// 0.9 s five steps of added / 5, 0.1 s apart, then the total). The free item: "click_store_reward",
// a rewarded video, and when it pays "store_reward_show" and the coins fly from the store to the
// coin counter (PropMgr::AddCoinsFlyAnimWithPos, which adds them and sends the count-up).
// Closing: the banner shows again, OnStoreClose (23) goes out with StoreClosed{false}, then
// StoreRules::OnClose may queue the ad-coin popup (AdFreeCoinPanel) and mark the player record
// (GameData.notPurchaseInGotoStore). The back key closes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

// What the store opens with: the scene (StoreRules) and the shortfall its tip shows.
struct StoreArgs {
  int32_t scene = -1;
  int32_t needValue = 0;
  // "SCENE [NEED]", whole numbers.
  static std::optional<StoreArgs> FromText(std::string_view text, std::string* error);
};

// OnStoreClose's payload: whether something was bought (never, in this game).
struct StoreClosed {
  bool purchased = false;
};

class StorePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "StorePanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::StorePanel;
  using Args = StoreArgs;
  static constexpr float kCountUpDelay = 0.9f;  // seconds
  static constexpr float kCountUpStep = 0.1f;   // seconds
  static constexpr int kCountUpSteps = 5;

  static void DescribeView(engine::ViewFields<StorePanel>& v);

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> diamondObj;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::RectTransform> storeViewPortRect;
  engine::Ref<engine::Button> freeCoinAdBtn;
  engine::Ref<engine::Text> freeCoinText;
  engine::Ref<engine::Transform> coinPos;
  engine::Ref<engine::Button> moreBtn;
  std::vector<engine::Ref<engine::GameObject>> moreItem;
  engine::Ref<engine::Transform> moreArrow;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Transform> coinItemTrans;
  engine::Ref<engine::Transform> diamondTrans;

  int32_t sceneId() const { return m_SceneId; }
  int32_t needValue() const { return m_NeedValue; }
  bool showMore() const { return m_ShowMore; }
  bool clickAd() const { return m_ClickAd; }

  void RefreshCoinText();
  // Re-parent the two counters under root / back under the store. Nothing calls them yet.
  void MoveTopBar(engine::Transform* root);
  void BackTopBar();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void RefreshMoreState();
  void OnClickMore();
  void RefreshTipText();
  void RefreshDiamondText();
  void RefreshFreeCoinItem();
  void OnFreeCoinAdBtnClick();
  void OnAdReward(bool reward);
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  engine::Routine AnimCoinText(int32_t now, int32_t add);
  void OnClickClose() { CloseSelfPanel(); }

  int32_t m_SceneId = -1;
  int32_t m_NeedValue = 0;
  bool m_ShowMore = false;
  bool m_ClickAd = false;
};

}  // namespace MainGame
