#pragma once
// TimeLeftItem: the store's limited-time row, for a store template that carries it. It is built
// but placed in no panel of the game: StorePanel does not host it. A host calls
// OnPanelOpen(store) when it opens and OnClose when it closes.
//
//   coin offer    3 a day by IAPData.coinBuyLeftCount: 25 coins free, then 30 and 40 after a
//                 rewarded video each (StoreRules::CoinOfferCoins), flying to the store's counter
//                 from the offer; then the done mark
//   search x5     250 coins, once a day; the store closes and the boosters fly to the level
//   tip x3        200 coins, once a day; the same
//   countdown     "limited_time" + the time to local midnight, a 1 s tick of game time; at 0 the
//                 day's offers come back (IAPData.ResetBuy) and the count starts again
//
// A booster the player cannot pay is greyed through its own grey material ("UIGrayShader" with
// "_GrayColor" grayColor; "_UseUIGrayScale" 1 while short of coins) and its button is off.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class IAPData;
class StorePanel;

class TimeLeftItem : public engine::Cloneable<TimeLeftItem> {
 public:
  static constexpr std::string_view kComponentName = "TimeLeftItem";
  static constexpr int32_t kSearchPrice = 250;
  static constexpr int32_t kTipPrice = 200;

  static void DescribeView(engine::ViewFields<TimeLeftItem>& v);

  engine::Ref<engine::Text> leftTimeText;
  engine::Ref<engine::Button> coinBtn;
  engine::Ref<engine::Text> freeCoinText;
  engine::Ref<engine::GameObject> coinFree;
  engine::Ref<engine::GameObject> coinAdFree;
  engine::Ref<engine::Transform> coinRewardPos;
  engine::Ref<engine::Button> searchBtn;
  engine::Ref<engine::Button> tipBtn;
  std::vector<engine::Ref<engine::GameObject>> finishObj;  // coins, search, tip
  std::vector<engine::Ref<engine::Image>> searchGrayImg;
  std::vector<engine::Ref<engine::Image>> tipGrayImg;
  // Template field.
  engine::Color grayColor{0.3f, 0.587f, 0.114f, 1};

  void OnPanelOpen(StorePanel* panel);
  void OnClose();
  void RefreshView();
  void OnCoinBtnClick();
  void OnSearchBtnClick();
  void OnTipBtnClick();

  int32_t coinAdd() const { return m_CoinAdd; }
  int32_t leftSeconds() const { return m_LeftSeconds; }
  const engine::Material* searchGrayMat() const { return m_SearchGrayMat.get(); }
  const engine::Material* tipGrayMat() const { return m_TipGrayMat.get(); }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }

 private:
  void OnTimerTick(int32_t count);
  void WriteLeftTime();
  void RefreshCoinValue();
  void RefreshCoinView();
  void RefreshSearchView();
  void RefreshTipView();
  void RefreshSearchCoinState();
  void RefreshTipCoinState();
  void OnAdReward(bool reward);
  void FlyCoins();
  void BuyBooster(PropEnum prop, int32_t price, int32_t count, const char* event);

  IAPData* m_IAPData = nullptr;
  engine::Ref<StorePanel> m_StorePanel;
  std::shared_ptr<engine::Material> m_SearchGrayMat;
  std::shared_ptr<engine::Material> m_TipGrayMat;
  int32_t m_CoinAdd = 25;
  int32_t m_LeftSeconds = 0;
  int32_t m_TimerId = -1;
  std::vector<PropItem> m_SearchReward{PropItem(PropEnum::Search, 5)};
  std::vector<PropItem> m_TipReward{PropItem(PropEnum::Tip, 3)};
};

}  // namespace MainGame
