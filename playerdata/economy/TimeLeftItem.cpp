/*
 * Runs the limited-time row from two sources: the counts in IAPData, which decide what is still on
 * offer, and a countdown to midnight kept in m_LeftSeconds. OnPanelOpen must come first, as it
 * supplies the store and the record and starts the tick; OnClose stops the tick. Each purchase
 * updates the record and then redraws its own offer, so the buttons and done marks follow the
 * counts. When the countdown runs out, the counts are reset and the whole row is redrawn.
 */
#include "playerdata/economy/TimeLeftItem.h"

#include <string>

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/economy/StorePanel.h"
#include "playerdata/economy/StoreRules.h"
#include "playerdata/records/IAPData.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get()) g->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(active);
}

// The shader is registered once and found by name afterwards, but each call makes a new material,
// so search and tip can be greyed separately.
std::shared_ptr<engine::Material> GrayMaterial(engine::Color color) {
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find("UIGrayShader");
  if (!shader) shader = engine::Shader::Register("UIGrayShader");
  auto material = std::make_shared<engine::Material>(shader);
  material->SetColor("_GrayColor", color);
  return material;
}

}  // namespace

void TimeLeftItem::DescribeView(engine::ViewFields<TimeLeftItem>& v) {
  v.Bind<&TimeLeftItem::leftTimeText>("+leftTimeText");
  v.Bind<&TimeLeftItem::coinBtn>("coin/+coinBtn").OnClick<&TimeLeftItem::OnCoinBtnClick>();
  v.Bind<&TimeLeftItem::freeCoinText>("coin/+coinBtn/+freeCoinText");
  v.Bind<&TimeLeftItem::coinFree>("coin/+coinBtn/+coinFree");
  v.Bind<&TimeLeftItem::coinAdFree>("coin/+coinBtn/+coinAdFree");
  v.Bind<&TimeLeftItem::coinRewardPos>("coin/+coinRewardPos");
  v.Bind<&TimeLeftItem::searchBtn>("search/+searchBtn").OnClick<&TimeLeftItem::OnSearchBtnClick>();
  v.Bind<&TimeLeftItem::tipBtn>("tip/+tipBtn").OnClick<&TimeLeftItem::OnTipBtnClick>();
  v.Bind<&TimeLeftItem::finishObj>({"coin/+finish", "search/+finish", "tip/+finish"});
  v.Bind<&TimeLeftItem::searchGrayImg>({"search/+searchBtn/+icon", "search/+searchBtn/+coin"});
  v.Bind<&TimeLeftItem::tipGrayImg>({"tip/+tipBtn/+icon", "tip/+tipBtn/+coin"});
}

void TimeLeftItem::Awake() {
  m_SearchGrayMat = GrayMaterial(grayColor);
  m_TipGrayMat = GrayMaterial(grayColor);
  // The icon and the coin image of a button share one material, so a single _UseUIGrayScale write
  // greys both.
  for (const auto& image : searchGrayImg)
    if (engine::Image* i = image.get()) i->set_material(m_SearchGrayMat);
  for (const auto& image : tipGrayImg)
    if (engine::Image* i = image.get()) i->set_material(m_TipGrayMat);
}

void TimeLeftItem::OnPanelOpen(StorePanel* panel) {
  m_StorePanel = panel;
  m_IAPData = &SaveDataMgr::S().GetIAPData();
  RefreshView();
}

void TimeLeftItem::OnClose() {
  // Without a running timer this does nothing, so it can be called twice; OnTimerTick also uses it
  // to stop the tick.
  if (m_TimerId == -1) return;
  TesselFramework::Timer::S()->Cancel(m_TimerId);
  m_TimerId = -1;
}

void TimeLeftItem::RefreshView() {
  m_LeftSeconds = StoreRules::SecondsToMidnight(base::DateTime::Now());
  WriteLeftTime();
  // Posted only when no tick is running; a second one would make the countdown lose two seconds
  // per second.
  if (m_TimerId == -1)
    m_TimerId =
        TesselFramework::Timer::S()->Post2Scale({this, &TimeLeftItem::OnTimerTick}, 1.0f, -1);
  RefreshCoinView();
  RefreshSearchView();
  RefreshTipView();
}

void TimeLeftItem::WriteLeftTime() {
  if (engine::Text* t = leftTimeText.get())
    t->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("limited_time") +
                TesselFramework::DateHelper::FormatLeftTimeLong(m_LeftSeconds));
}

void TimeLeftItem::OnTimerTick(int32_t /*count*/) {
  m_LeftSeconds -= 1;
  if (m_LeftSeconds > 0) {
    WriteLeftTime();
    return;
  }
  // The order matters: stopping the timer sets the id to -1, which lets RefreshView post a new
  // one, and the reset must come before the redraw so that the new counts are shown. For example,
  // a tick at m_LeftSeconds 1 brings it to 0 and lands here, while a tick at 2 just rewrites the
  // text.
  OnClose();
  if (m_IAPData) m_IAPData->ResetBuy();
  RefreshView();
}

void TimeLeftItem::RefreshCoinValue() {
  // The current amount goes in as the fallback, so without a record, or with a count above 3,
  // m_CoinAdd stays as it was.
  if (m_IAPData) m_CoinAdd = StoreRules::CoinOfferCoins(m_IAPData->coinBuyLeftCount, m_CoinAdd);
}

void TimeLeftItem::RefreshCoinView() {
  RefreshCoinValue();
  if (engine::Text* t = freeCoinText.get()) t->set_text("\xC3\x97" + std::to_string(m_CoinAdd));
  const int32_t left = m_IAPData ? m_IAPData->coinBuyLeftCount : 0;
  // The index follows the binding order in DescribeView: 0 coins, 1 search, 2 tip. An empty list
  // gives a null reference, which SetActive skips.
  engine::Ref<engine::GameObject> done = finishObj.empty() ? nullptr : finishObj[0];
  if (left == 3) {
    SetActive(coinBtn, true);
    SetActive(coinFree, true);
    SetActive(coinAdFree, false);
    SetActive(done, false);
  } else if (left == 2 || left == 1) {
    SetActive(coinBtn, true);
    SetActive(coinAdFree, true);
    SetActive(coinFree, false);
    SetActive(done, false);
  } else if (left == 0) {
    SetActive(done, true);
    SetActive(coinBtn, false);
    SetActive(coinFree, false);
    SetActive(coinAdFree, false);
  }
}

// Pays out m_CoinAdd as it stands, so it has to run before RefreshCoinView, which may move the
// amount to another tier.
void TimeLeftItem::FlyCoins() {
  StorePanel* store = m_StorePanel.get();
  const engine::Vector3 target =
      store && store->coinPos ? store->coinPos->position() : engine::Vector3{};
  engine::GameObject* flying = PropMgr::S().AddCoinsFlyAnimWithPos(
      m_CoinAdd, transform(), target, store ? store->maxSortingOrder() + 1 : 0,
      [store = engine::Ref<StorePanel>(store)] {
        if (StorePanel* s = store.get()) s->RefreshCoinText();
      });
  // The flight gets this row's transform as its origin; here its object is moved to the offer's
  // own start point, if one is bound.
  if (flying && coinRewardPos) flying->transform()->set_position(coinRewardPos->position());
}

void TimeLeftItem::OnCoinBtnClick() {
  if (!m_IAPData) return;
  const int32_t left = m_IAPData->coinBuyLeftCount;
  PlayerDataHost& host = PlayerDataHost::Current();
  if (left == 3) {
    // With 3 left, m_CoinAdd is 25 and that amount flies; the refresh after CoinBuy then picks the
    // amount for the new count.
    FlyCoins();
    m_IAPData->CoinBuy();
    RefreshCoinView();
    host.Report("click_item1_first");
  } else if (left == 2 || left == 1) {
    host.Report(left == 2 ? "click_item1_second" : "click_item1_third");
    // Nothing is paid here: the count and the coins change in OnAdReward. The callback holds a Ref
    // because the row may be gone when the video ends.
    const bool shown = host.ShowRewardVideo([self = engine::Ref<TimeLeftItem>(this)](bool earned) {
      if (TimeLeftItem* item = self.get()) item->OnAdReward(earned);
    });
    // Uses the count read before the video, so the show is reported under the same tier as the
    // click, and only if the video was really shown.
    if (shown) host.Report(left == 2 ? "show_ad_reward_first" : "show_ad_reward_second");
  }
}

void TimeLeftItem::OnAdReward(bool reward) {
  // A video that did not earn its reward leaves the count alone, so the same tier can be tried
  // again.
  if (!reward || !m_IAPData) return;
  m_IAPData->CoinBuy();
  FlyCoins();  // the amount of the tier that was shown
  RefreshCoinView();
}

// Callers must have checked m_IAPData, which is used here without a test. A prop other than Search
// is booked as a tip purchase.
void TimeLeftItem::BuyBooster(PropEnum prop, int32_t price, int32_t count, const char* event) {
  // Payment comes first: if it fails, no purchase is counted, the store stays open and no event is
  // sent.
  if (!PropMgr::S().CostProp(PropEnum::Coin, price, true)) return;
  StorePanel* store = m_StorePanel.get();
  if (store) store->RefreshCoinText();
  if (prop == PropEnum::Search) {
    m_IAPData->SearchBuy();
    RefreshSearchView();
  } else {
    m_IAPData->TipBuy();
    RefreshTipView();
  }
  if (store) store->CloseSelfPanel();
  EconomyHost::Current().ShowGetPropAnim(prop, count);
  PlayerDataHost::Current().Report(event);
}

void TimeLeftItem::OnSearchBtnClick() {
  // The count is tested here as well as in the view, so a click with nothing left costs no coins.
  if (!m_IAPData || m_IAPData->searchBuyLeftCount <= 0) return;
  BuyBooster(PropEnum::Search, kSearchPrice, m_SearchReward.front().count, "click_buy_item2");
}

void TimeLeftItem::OnTipBtnClick() {
  if (!m_IAPData || m_IAPData->tipBuyLeftCount <= 0) return;
  BuyBooster(PropEnum::Tip, kTipPrice, m_TipReward.front().count, "click_buy_item3");
}

void TimeLeftItem::RefreshSearchView() {
  // A missing record counts as sold out: the done mark shows and the button is hidden.
  const bool none = !m_IAPData || m_IAPData->searchBuyLeftCount <= 0;
  if (finishObj.size() > 1) SetActive(finishObj[1], none);
  SetActive(searchBtn, !none);
  RefreshSearchCoinState();
}

void TimeLeftItem::RefreshTipView() {
  const bool none = !m_IAPData || m_IAPData->tipBuyLeftCount <= 0;
  if (finishObj.size() > 2) SetActive(finishObj[2], none);
  SetActive(tipBtn, !none);
  RefreshTipCoinState();
}

void TimeLeftItem::RefreshSearchCoinState() {
  // Checks the same constant that the click later charges, so the button's state and the price
  // cannot drift apart.
  const bool affordable = PropMgr::S().IsEnough(PropEnum::Coin, kSearchPrice);
  if (engine::Button* b = searchBtn.get()) b->set_interactable(affordable);
  if (m_SearchGrayMat) m_SearchGrayMat->SetInt("_UseUIGrayScale", affordable ? 0 : 1);
}

void TimeLeftItem::RefreshTipCoinState() {
  // One answer drives both the button and the grey switch, keeping the look and the clickability
  // in step.
  const bool affordable = PropMgr::S().IsEnough(PropEnum::Coin, kTipPrice);
  if (engine::Button* b = tipBtn.get()) b->set_interactable(affordable);
  if (m_TipGrayMat) m_TipGrayMat->SetInt("_UseUIGrayScale", affordable ? 0 : 1);
}

}  // namespace MainGame
