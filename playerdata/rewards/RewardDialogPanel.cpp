/*
 * Runs the reward dialog from its script text to the grant. Opening copies the argument, builds
 * one cell per reward, moves the cells onto the slot group for their number, and then either shows
 * the claim button or first plays the multiplier. The claim hides the panel, adds the props and
 * plays a coin burst whose end closes the panel; without coins it closes at once. _arg is the
 * state these steps share: the multiplier rewrites its counts, so the grant and the burst both see
 * the multiplied numbers. Closing runs the stored callbacks and lifts the pause on BackMgr.
 */
#include "playerdata/rewards/RewardDialogPanel.h"

#include <charconv>
#include <sstream>

#include "config/PropEnum.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/UITemplate.h"
#include "framework/logging/Log.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardItem.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::Log;
using TesselFramework::PanelArgs;

namespace {
// The whole text must be a number: "12a", an empty text and a value beyond int32_t all give none.
// std::from_chars takes a leading minus but no plus, so "-5" parses and "+5" does not.
std::optional<int32_t> ParseInt(std::string_view s) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Names are tried before numbers, and a numeric id is cast directly, so it needs no entry in
// kPropEnumNames.
std::optional<PropEnum> ParseProp(std::string_view s) {
  for (const auto& [prop, name] : kPropEnumNames)
    if (name == s) return prop;
  if (auto id = ParseInt(s)) return static_cast<PropEnum>(*id);
  return std::nullopt;
}
}  // namespace

// Cuts one pair off the front per round. For "Coin:50,Tip:2" the comma is at 7, so the first pair
// is "Coin:50" and the rest "Tip:2", which has no comma and is taken whole. One bad pair rejects
// the entire list. Empty text gives an empty list, not none, and a single trailing comma is
// accepted because nothing is left to read after it.
std::optional<std::vector<PropItem>> RewardDialogPanel::ParseRewardList(std::string_view text) {
  std::vector<PropItem> rewards;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view pair = rest.substr(0, comma);
    // The npos test ends the loop: npos + 1 wraps to 0, and substr(0) would hand back the same
    // text forever.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto prop = ParseProp(pair.substr(0, colon));
    auto count = ParseInt(pair.substr(colon + 1));
    if (!prop || !count) return std::nullopt;
    rewards.emplace_back(*prop, *count);
  }
  return rewards;
}

std::optional<RewardDialogPanel::RewardDialogArg> RewardDialogPanel::RewardDialogArg::FromText(
    std::string_view text, std::string* error) {
  std::optional<RewardDialogArg> arg = ParseArg(std::string(text));
  if (!arg && error) {
    *error = "cannot read the rewards \"" + std::string(text) +
             "\" (PROP:COUNT[,PROP:COUNT...] [xN] [only-ui])";
  }
  return arg;
}

// Splits on white space, so the list itself must not contain any: in "Coin:50, Tip:2" the second
// word is neither a multiplier nor only-ui and the result is none. After the list the options may
// come in either order, and a repeated multiplier overrides the earlier one. Blank text yields the
// defaults: no rewards, add 1.
std::optional<RewardDialogPanel::RewardDialogArg> RewardDialogPanel::ParseArg(
    const std::string& text) {
  RewardDialogArg arg;
  std::istringstream words(text);
  std::string word;
  bool first = true;
  while (words >> word) {
    if (first) {
      first = false;
      auto rewards = ParseRewardList(word);
      if (!rewards) return std::nullopt;
      arg.rewards = std::move(*rewards);
    } else if (word == "only-ui") {
      arg.isOnlyUI = true;
    } else if (word.size() > 1 && (word[0] == 'x' || word[0] == 'X')) {
      auto add = ParseInt(std::string_view(word).substr(1));
      if (!add) return std::nullopt;
      arg.add = *add;
    } else {
      return std::nullopt;
    }
  }
  return arg;
}

const char* RewardDialogPanel::CellTemplate(size_t count) {
  if (count == 1) return "UI/Widgets/RewardItem";
  if (count == 2 || count == 4) return "UI/Widgets/RewardItem_two";
  return "UI/Widgets/RewardItem_three";
}

// Empty functions are dropped here, so OnClose can call each entry without a test.
void RewardDialogPanel::AddCloseCallBack(std::function<void()> call) {
  if (call) _callBack.push_back(std::move(call));
}

bool RewardDialogPanel::isClaimShown() const {
  return claimBtn && claimBtn->gameObject()->activeInHierarchy();
}

// The order of the slotGroups paths is a contract with InitItemPos, which turns the number of
// cells into an index into this list.
void RewardDialogPanel::DescribeView(engine::ViewFields<RewardDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&RewardDialogPanel::m_SafeArea>("+safeArea");
  v.Bind<&RewardDialogPanel::animRoot>("+safeArea");
  v.Bind<&RewardDialogPanel::bgImg>("+bgImg");
  v.Bind<&RewardDialogPanel::safeArea>("+safeArea");
  // One group of cell places for one to five rewards, and one for more.
  v.Bind<&RewardDialogPanel::slotGroups>({"+safeArea/pos/+one", "+safeArea/pos/+two",
                                          "+safeArea/pos/+three", "+safeArea/pos/+four",
                                          "+safeArea/pos/+five", "+safeArea/pos/++more"});
  v.Bind<&RewardDialogPanel::rewardContetn>("+safeArea/+rewardContetn");
  v.Bind<&RewardDialogPanel::commonBtnGo>("+safeArea/btn/+commonBtnGo");
  v.Bind<&RewardDialogPanel::claimBtn>("+safeArea/btn/+commonBtnGo/+claimBtn")
      .OnClick<&RewardDialogPanel::GetReward>();
  v.Bind<&RewardDialogPanel::claimText>("+safeArea/btn/+commonBtnGo/+claimBtn/+claimText");
}

// This pause lasts until OnClose clears it, so the two must stay paired.
void RewardDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::BackMgr::S().isPause = true;
}

void RewardDialogPanel::OnPanelOpen(const PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  OpenDependPanel<TopBarPanel>(1);
  TesselFramework::AudioMgr::S()->PlaySoundShoot("get_bonus");
  // Both stay hidden while the cells are built. RefreshUI shows the container again, but the
  // button waits for ShowClaim, so no claim can come before the multiplier has played.
  commonBtnGo->SetActive(false);
  claimBtn->gameObject()->SetActive(false);
  // A copy: the multiplier never reaches the opener's list.
  if (const auto* arg = args.Find<RewardDialogArg>()) _arg = *arg;
  // Init comes first because the cells must exist, with their base counts, before AddReward plays
  // the multiplier on them.
  Init();
  TryPlayAddAnim();
}

void RewardDialogPanel::Init() {
  CreateItem();
  InitItemPos();
  RefreshUI();
}

// Removes the cells of an earlier run first, so Init can be called again without doubling them.
void RewardDialogPanel::CreateItem() {
  for (auto& old : _items)
    if (RewardItem* cell = old.get()) engine::Destroy(cell->gameObject());
  _items.clear();
  if (_arg.rewards.empty()) return;
  std::string error;
  auto cell =
      engine::AssetSource::current().LoadTemplate(CellTemplate(_arg.rewards.size()), &error);
  if (!cell) {
    Log::e("reward dialog: " + error);
    return;
  }
  for (const PropItem& reward : _arg.rewards) {
    engine::GameObject* go = engine::Instantiate(*cell, rewardContetn.get());
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localEulerAngles({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    auto* item = go->GetComponent<RewardItem>();
    if (!item) continue;
    item->Init(reward, 1);
    _items.emplace_back(item);
  }
}

// The number of cells built picks the group: 3 cells use index 2, while 6 or more, and also 0, use
// index 5. World positions are stored because the cells hang under rewardContetn, not under the
// slots.
void RewardDialogPanel::InitItemPos() {
  _pos.clear();
  const size_t n = _items.size();
  const size_t group = n >= 1 && n <= 5 ? n - 1 : 5;
  engine::Transform* slots = group < slotGroups.size() ? slotGroups[group].get() : nullptr;
  if (!slots) return;
  for (int i = 0; i < slots->childCount(); ++i)
    _pos.push_back(slots->GetChild(i)->position());
}

void RewardDialogPanel::RefreshUI() {
  for (size_t i = 0; i < _items.size() && i < _pos.size(); ++i)
    if (RewardItem* cell = _items[i].get()) cell->transform()->set_position(_pos[i]);
  commonBtnGo->SetActive(true);
}

void RewardDialogPanel::TryPlayAddAnim() {
  if (_arg.add < 2) {
    ShowClaim();
    return;
  }
  AddReward();
}

// Multiplies the stored counts, which GetReward later grants: Coin 50 with add 5 becomes 250. A
// second run on the same _arg would multiply again. The delay is what the last live cell's PlayAdd
// returned, or the default when there is none.
void RewardDialogPanel::AddReward() {
  for (PropItem& reward : _arg.rewards)
    reward.count *= _arg.add;
  float wait = RewardItem::kDefaultAddSeconds;
  for (auto& ref : _items)
    if (RewardItem* cell = ref.get()) wait = cell->PlayAdd(_arg.add);
  // Tied to the dialog, so a dialog closed during the count never reaches a dead button.
  TesselFramework::GlideHelper::Delay(
      wait,
      [self = engine::Ref<RewardDialogPanel>(this)] {
        if (RewardDialogPanel* d = self.get()) d->ShowClaim();
      },
      gameObject());
}

void RewardDialogPanel::ShowClaim() {
  if (UI::MyButton* b = claimBtn.get()) b->gameObject()->SetActive(true);
}

void RewardDialogPanel::GetReward() {
  if (isAnim() || _claimed) return;
  _claimed = true;  // a second tap while the coins fly must not grant twice
  HideSelfPanel();
  if (!_arg.isOnlyUI) {
    for (const PropItem& reward : _arg.rewards)
      PropMgr::S().AddProp(reward, false);
  }
  TryPlayRewardAnim();
}

// The hidden panel has to outlive the coin flight, since the burst's callback is what closes it.
// With no Coin entry no callback would ever come, hence the direct close at the end.
void RewardDialogPanel::TryPlayRewardAnim() {
  if (_noEffect) {
    CloseSelfPanel();
    return;
  }
  bool burst = false;
  for (const PropItem& reward : _arg.rewards) {
    if (reward.propEnum != PropEnum::Coin) continue;
    burst = true;
    PlayerDataHost::Current().PlayAddCoinsAnim(reward.count,
                                               [self = engine::Ref<RewardDialogPanel>(this)] {
                                                 if (RewardDialogPanel* d = self.get())
                                                   d->CloseSelfPanel();
                                               });
  }
  if (!burst) CloseSelfPanel();
}

// The callbacks run before the base class closes the panel, and the list is emptied so that a
// later close does not repeat them.
void RewardDialogPanel::OnClose() {
  for (auto& call : _callBack)
    call();
  _callBack.clear();
  BaseDialogPanel::OnClose();
  TesselFramework::BackMgr::S().isPause = false;
}

}  // namespace MainGame
