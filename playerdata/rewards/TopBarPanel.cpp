/*
 * Shows the coin count and plays the button's slide, the count-up and the cost label over it. Once
 * the panel is open, both events arrive in HandleEvent: a refresh writes PropMgr's count at once,
 * while an added-coins event starts a coroutine that writes numbers taken from the event. The
 * slide is in two parts: DoAnim puts the button at its start and sets a flag, and the next
 * OnPanelOpen uses the flag up.
 */
#include "playerdata/rewards/TopBarPanel.h"

#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::OnEvent;
using TesselFramework::PanelArgs;

void TopBarPanel::DescribeView(engine::ViewFields<TopBarPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&TopBarPanel::m_SafeArea>("SafeArea");
  v.Bind<&TopBarPanel::coinText>("SafeArea/coinGroup/coinText");
  v.Bind<&TopBarPanel::coinFly>("SafeArea/coinGroup/coinIcon");
  v.Bind<&TopBarPanel::btn>("SafeArea/coinGroup/addBtn").OnClick<&TopBarPanel::OnAddClick>();
  v.Bind<&TopBarPanel::topFrom>("SafeArea/topFrom");
  v.Bind<&TopBarPanel::topEnd>("SafeArea/topEnd");
  v.Bind<&TopBarPanel::costNum>("SafeArea/coinGroup/costNum");
}

void TopBarPanel::OnPanelOpen(const PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  RegisterEvent(EventID::OnCoinRefresh, OnEvent(this, &TopBarPanel::HandleEvent));
  RegisterEvent(EventID::OnPlayAddCoinAni, OnEvent(this, &TopBarPanel::HandleEvent));
  // The events only tell of later changes, so the first text is written here.
  UpdateCoins();
  if (m_NeedAnim) {
    // Cleared at once, so one DoAnim gives at most one slide; opening again without it leaves the
    // button where it is.
    m_NeedAnim = false;
    if (btn && topEnd) {
      TesselFramework::GlideHelper::DoMoveTo(btn->transform(), topEnd->position(), 0.3f);
    }
  }
  // args[0], a position for the safe area, is passed by no opener of the game.
}

void TopBarPanel::UpdateCoins() {
  if (engine::Text* text = coinText.get())
    text->set_text(std::to_string(PropMgr::S().GetPropCount(PropEnum::Coin)));
}

void TopBarPanel::HandleEvent(int32_t id, EventArgs& args) {
  if (id == static_cast<int32_t>(EventID::OnCoinRefresh)) {
    UpdateCoins();
  } else if (id == static_cast<int32_t>(EventID::OnPlayAddCoinAni)) {
    // An event without an AddCoinAnimation payload starts nothing.
    if (const auto* coins = TesselFramework::PayloadOf<AddCoinAnimation>(args))
      PlayAddCoinsAnimation(coins->before, coins->added);
  }
}

void TopBarPanel::PlayAddCoinsAnimation(int32_t nowCoinsNum, int32_t addCoinsNum) {
  StartCoroutine(AddCoinsAnimation(nowCoinsNum, addCoinsNum));
}

engine::Routine TopBarPanel::AddCoinsAnimation(int32_t nowCoinsNum, int32_t addCoinsNum) {
  co_await engine::WaitForSeconds(kCountUpDelay);
  int32_t value = nowCoinsNum;
  const int32_t total = nowCoinsNum + addCoinsNum;
  // From 100 with 23 added the step is 4: the writes read 104, 108, 112, 116 and 120, and the last
  // one below reads 123. With fewer than 5 added the step is 0, and the text stands still until
  // that last write.
  const int32_t step = addCoinsNum / kCountUpSteps;  // truncates towards zero
  for (int i = 0; i < kCountUpSteps; ++i) {
    value += step;
    // The label is fetched from its handle on every pass, because it may be destroyed during a
    // wait.
    if (engine::Text* text = coinText.get()) text->set_text(std::to_string(value));
    co_await engine::WaitForSeconds(kCountUpStep);
  }
  // Writes the exact total and so makes up for the remainder the division dropped.
  if (engine::Text* text = coinText.get()) text->set_text(std::to_string(total));
}

// Without a coin icon this gives a default vector, which a caller can't tell from a real position.
engine::Vector3 TopBarPanel::GetCoinsPosition() const {
  return coinFly ? coinFly->position() : engine::Vector3{};
}

// Call it before the panel opens: it only places the button and sets the flag, and the move to
// topEnd starts in OnPanelOpen.
void TopBarPanel::DoAnim() {
  if (btn && topFrom) btn->transform()->set_position(topFrom->position());
  m_NeedAnim = true;
}

// The test store opens the shop, otherwise the free coins dialog opens; the reported event name
// follows the same choice.
void TopBarPanel::OnAddClick() {
  StoreEntry& store = StoreEntry::Current();
  std::string eventName;
  if (store.IsTestStore()) {
    store.GoToStore();
    eventName = "click_shop";
  } else {
    TesselFramework::UIMgr::S()->OpenPanel(TesselFramework::UIID::FreeCoinsDialogPanel);
    eventName = "click_coins";
  }
  PlayerDataHost::Current().Report(eventName);
  // The word-search screens' icon reports belong to that mode, which is not part of the game yet.
}

// The count is read from PropMgr first, so the cost must already be taken off there for the new
// amount to show. The minus sign is added here, so pass the cost as a positive number: 50 reads
// "-50".
void TopBarPanel::PlayCostAnim(int32_t cost) {
  UpdateCoins();
  if (TesselFramework::MyText* label = costNum.get()) label->set_text("-" + std::to_string(cost));
  TesselFramework::CustomExtensions::PlayAnim(coinAni.get(), "TopBarCost");
}

}  // namespace MainGame
