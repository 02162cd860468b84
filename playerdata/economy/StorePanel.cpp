/*
 * Runs the store screen: parses its opening arguments, fills its labels, offers coins for a
 * rewarded video and counts the balance label up when coins are added. StoreArgs give OnPanelOpen
 * the scene and the shortfall, which the tip is built from; the scene and the record of an ad
 * click then go to StoreRules when the store closes. Opening hides the banner and closing shows it
 * again. MoveTopBar lends the coin and ruby counters to another parent, and BackTopBar returns
 * them.
 */
#include "playerdata/economy/StorePanel.h"

#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/economy/StoreRules.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::OnEvent;
using TesselFramework::PanelArgs;

namespace {

// Accepts the text only if the number fills it: "35" gives 35, while "35x", an empty text and a
// value too large for int32_t fail. With "35x" out has already been set to 35, so use out only
// after a true result.
bool ReadInt(std::string_view text, int32_t& out) {
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
  return fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Splits at the first space: "0 35" gives scene 0 and need 35, "3" gives scene 3 and leaves
// needValue at its default. "0 3 5" fails, as the second part is then "3 5". The error pointer may
// be null and is written only on failure.
std::optional<StoreArgs> StoreArgs::FromText(std::string_view text, std::string* error) {
  StoreArgs args;
  const size_t space = text.find(' ');
  const std::string_view scene = text.substr(0, space);
  const std::string_view need =
      space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
  if (!ReadInt(scene, args.scene) || (!need.empty() && !ReadInt(need, args.needValue))) {
    if (error)
      *error = "takes a store scene and the amount missing, whole numbers, not '" +
               std::string(text) + "'";
    return std::nullopt;
  }
  return args;
}

void StorePanel::DescribeView(engine::ViewFields<StorePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&StorePanel::m_SafeArea>("SafeArea");
  v.Bind<&StorePanel::closeBtn>("SafeArea/top/+closeBtn").OnClick<&StorePanel::OnClickClose>();
  v.Bind<&StorePanel::coinItemTrans>("SafeArea/top/+coinItemTrans");
  v.Bind<&StorePanel::coinText>("SafeArea/top/+coinItemTrans/+coinText");
  v.Bind<&StorePanel::coinPos>("SafeArea/top/+coinItemTrans/+coinPos");
  v.Bind<&StorePanel::diamondTrans>("SafeArea/top/+diamondTrans");
  // The same node as diamondTrans: the Transform serves to move the counter to another parent, the
  // GameObject to show and hide it.
  v.Bind<&StorePanel::diamondObj>("SafeArea/top/+diamondTrans");
  v.Bind<&StorePanel::diamondText>("SafeArea/top/+diamondTrans/+diamondText");
  v.Bind<&StorePanel::tipText>("SafeArea/+tipText");
  v.Bind<&StorePanel::storeViewPortRect>("SafeArea/+storeViewPortRect");
  v.Bind<&StorePanel::freeCoinAdBtn>("SafeArea/+storeViewPortRect/+freeCoinAdBtn")
      .OnClick<&StorePanel::OnFreeCoinAdBtnClick>();
  v.Bind<&StorePanel::freeCoinText>("SafeArea/+storeViewPortRect/+freeCoinAdBtn/+freeCoinText");
  v.Bind<&StorePanel::moreBtn>("SafeArea/+storeViewPortRect/+moreBtn")
      .OnClick<&StorePanel::OnClickMore>();
  v.Bind<&StorePanel::moreArrow>("SafeArea/+storeViewPortRect/+moreBtn/+moreArrow");
  v.Bind<&StorePanel::moreItem>({"SafeArea/+storeViewPortRect/+moreItem"});
}

void StorePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::BackMgr::S().AddBackCall(gameObject(), [self = engine::Ref<StorePanel>(this)] {
    if (StorePanel* store = self.get()) store->CloseSelfPanel();
  });
}

void StorePanel::OnPanelOpen(const PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  EconomyHost::Current().HideBanner();
  RegisterEvent(EventID::OnPlayAddCoinAni, OnEvent(this, &StorePanel::HandleEvent));
  // Opened without StoreArgs, the panel keeps the scene and shortfall it already holds.
  if (const StoreArgs* open = args.Find<StoreArgs>()) {
    m_SceneId = open->scene;
    m_NeedValue = open->needValue;
  }
  RefreshMoreState();
  RefreshTipText();
  RefreshCoinText();
  RefreshDiamondText();
  RefreshFreeCoinItem();
}

void StorePanel::RefreshMoreState() {
  for (const auto& item : moreItem)
    if (engine::GameObject* go = item.get()) go->SetActive(m_ShowMore);
  // A y scale of -1 turns the arrow upside down while the extra items are shown.
  if (engine::Transform* arrow = moreArrow.get())
    arrow->set_localScale(m_ShowMore ? engine::Vector3{1, -1, 1} : engine::Vector3{1, 1, 1});
}

void StorePanel::OnClickMore() {
  m_ShowMore = !m_ShowMore;
  RefreshMoreState();
}

void StorePanel::RefreshTipText() {
  const StoreTip tip = StoreRules::TipFor(m_SceneId);
  if (engine::Text* t = tipText.get()) {
    // A scene whose tip has no key clears the text, but the list still moves to that tip's
    // position.
    t->set_text(tip.key.empty() ? std::string()
                                : TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
                                      tip.key, {std::to_string(m_NeedValue)}));
  }
  if (engine::RectTransform* list = storeViewPortRect.get())
    list->set_anchoredPosition(tip.listPos);
}

void StorePanel::RefreshCoinText() {
  if (engine::Text* t = coinText.get())
    t->set_text(std::to_string(PropMgr::S().GetPropCount(PropEnum::Coin)));
}

void StorePanel::RefreshDiamondText() {
  engine::GameObject* obj = diamondObj.get();
  if (!obj) return;
  // The test period is asked first and hides the counter even when stamps are unlocked.
  if (EconomyHost::Current().IsTestStampPeriod()) {
    obj->SetActive(false);
    return;
  }
  obj->SetActive(EconomyHost::Current().IsStampUnlock());
  if (engine::Text* t = diamondText.get())
    t->set_text(std::to_string(PropMgr::S().GetPropCount(PropEnum::Diamond)));
}

void StorePanel::RefreshFreeCoinItem() {
  if (engine::Text* t = freeCoinText.get())
    t->set_text("x" + std::to_string(EconomyHost::Current().AdRewardCoins()));
}

void StorePanel::OnFreeCoinAdBtnClick() {
  // Set on the click, whether or not the video pays later; OnClose hands it to StoreRules.
  m_ClickAd = true;
  PlayerDataHost& host = PlayerDataHost::Current();
  host.Report("click_store_reward");
  host.ShowRewardVideo([self = engine::Ref<StorePanel>(this)](bool earned) {
    if (StorePanel* store = self.get()) {
      store->OnAdReward(earned);
    } else if (earned) {
      // The store went while the video played: the coins are still the player's.
      PlayerDataHost::Current().Report("store_reward_show");
      PropMgr::S().OldAddCoinsAnim(EconomyHost::Current().AdRewardCoins(), nullptr, false, nullptr);
    }
  });
}

void StorePanel::OnAdReward(bool reward) {
  if (!reward) return;
  PlayerDataHost::Current().Report("store_reward_show");
  const engine::Vector3 target = coinPos ? coinPos->position() : engine::Vector3{};
  // The coins are given a sorting order one above this panel's highest. The callback reads the
  // balance again through a Ref, since the store may close before it runs.
  PropMgr::S().AddCoinsFlyAnimWithPos(EconomyHost::Current().AdRewardCoins(), transform(), target,
                                      maxSortingOrder() + 1,
                                      [self = engine::Ref<StorePanel>(this)] {
                                        if (StorePanel* store = self.get())
                                          store->RefreshCoinText();
                                      });
}

void StorePanel::HandleEvent(int32_t id, EventArgs& args) {
  if (id != static_cast<int32_t>(EventID::OnPlayAddCoinAni)) return;
  if (const auto* coins = TesselFramework::PayloadOf<AddCoinAnimation>(args))
    StartCoroutine(AnimCoinText(coins->before, coins->added));
}

// Counts the label up from now to now + add in whole steps. The division drops the remainder: were
// there 10 steps, adding 25 would give a step of 2 and the loop would end 20 up, so the last line
// writes the exact sum. An add smaller than the step count leaves the number unchanged until that
// line.
engine::Routine StorePanel::AnimCoinText(int32_t now, int32_t add) {
  co_await engine::WaitForSeconds(kCountUpDelay);
  int32_t value = now;
  const int32_t step = add / kCountUpSteps;
  for (int i = 0; i < kCountUpSteps; ++i) {
    value += step;
    if (engine::Text* t = coinText.get()) t->set_text(std::to_string(value));
    co_await engine::WaitForSeconds(kCountUpStep);
  }
  if (engine::Text* t = coinText.get()) t->set_text(std::to_string(now + add));
}

void StorePanel::MoveTopBar(engine::Transform* root) {
  if (!root) return;
  if (engine::Transform* coins = coinItemTrans.get()) coins->SetParent(root, true);
  if (engine::Transform* rubies = diamondTrans.get()) rubies->SetParent(root, true);
}

void StorePanel::BackTopBar() {
  // The counters' home is found through the close button, which MoveTopBar leaves in place;
  // DescribeView binds all three under that same node.
  engine::Transform* top = closeBtn ? closeBtn->transform()->parent() : nullptr;
  if (!top) return;
  if (engine::Transform* coins = coinItemTrans.get()) coins->SetParent(top, true);
  if (engine::Transform* rubies = diamondTrans.get()) rubies->SetParent(top, true);
}

void StorePanel::OnClose() {
  AbstractPanel::OnClose();
  EconomyHost::Current().ShowBanner();
  TesselFramework::SendPayload(EventID::OnStoreClose, StoreClosed{.purchased = false});
  GameData& data = SaveDataMgr::S().GetGameData();
  // The rules are asked before SetNotPurchaseInTogoStore adds this close's mark to the save, so
  // the mark counts for later visits and not for this one.
  const StoreCloseOutcome out = StoreRules::OnClose(data, m_SceneId, m_ClickAd);
  if (out.queueAdFreeCoinPanel) {
    if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
      ui->OpenDialogPanel(TesselFramework::UIID::AdFreeCoinPanel);
  }
  if (out.markNotPurchase) data.SetNotPurchaseInTogoStore();
}

}  // namespace MainGame
