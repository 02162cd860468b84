/*
 * Shows a list of rewards, if asked inside a box that has to be opened first, then grants the list
 * and sends the pictures flying to their destination. OnPanelOpen copies the list into
 * _rewardItems, from which the cells, the doubling by video and the grant in GetReward all work.
 * _allItems holds hidden cells that mark positions, while m_RewardItems holds the cells the player
 * sees. _isBoxOpened, _isCanClick and _isClaimed decide what a tap may do, and OnClose finally
 * runs the registered callbacks.
 */
#include "playerdata/rewards/RewardCommonDialogPanel.h"

#include <algorithm>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITemplate.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/RewardFlyHome.h"
#include "playerdata/rewards/RewardLanding.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::GlideHelper;
using TesselFramework::Log;
using TesselFramework::PanelArgs;
using TesselFramework::CustomExtensions::CallWithDelay;

namespace {
// Used twice for a box: once from the opening of the dialog and again from the opening of the box.
constexpr float kClickDelay = 0.8f;  // seconds before a claim is taken
constexpr float kRevealStep = 0.09f;
constexpr float kRevealMove = 0.2f;
constexpr float kThemeNextDelay = 1.5f;  // seconds from Next to the theme's next step
// Two rows of three places. Rewards beyond the sixth get no anchor cell, but the grid still shows
// them.
constexpr size_t kAnchorCells = 6;
}  // namespace

// Ids above 100 drop the hundred, so 103 gives "td3". Ids 0 to 6 are shifted by one, so 2 gives
// "bx_3_td", and any other id, such as 7 or -1, falls back to "bx_1_td".
std::string RewardCommonDialogPanel::BoxIdleAnim(int boxId) {
  if (boxId > 100) return "td" + std::to_string(boxId - 100);
  return "bx_" + std::to_string(boxId >= 0 && boxId <= 6 ? boxId + 1 : 1) + "_td";
}

// Chooses the number by the same rule as BoxIdleAnim, so the two names of one box stay a pair: 2
// gives "bx_3_lx" and 103 gives "lx3".
std::string RewardCommonDialogPanel::BoxOpenAnim(int boxId) {
  if (boxId > 100) return "lx" + std::to_string(boxId - 100);
  return "bx_" + std::to_string(boxId >= 0 && boxId <= 6 ? boxId + 1 : 1) + "_lx";
}

// Empty functions are dropped on entry, because OnClose calls each stored one without a check.
void RewardCommonDialogPanel::AddCloseCallBack(std::function<void()> call) {
  if (call) _callBack.push_back(std::move(call));
}

void RewardCommonDialogPanel::AddPosCallBack(std::function<void(engine::Vector2)> call) {
  if (call) _callPosBack.push_back(std::move(call));
}

// Must be set before the claim and again for each showing, since OnClose forgets both values.
// TryPlayRewardAnim takes this route only with a non-empty map and a parent that still exists.
void RewardCommonDialogPanel::SetRewardFlyTarget(std::map<PropEnum, engine::Vector3> targetPos,
                                                 engine::Transform* parent) {
  m_FLyTargetPos = std::move(targetPos);
  m_FlyTargetParent = parent;
}

// --- The view, creation and open ----------------------------------------------------------------

void RewardCommonDialogPanel::DescribeView(engine::ViewFields<RewardCommonDialogPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&RewardCommonDialogPanel::m_SafeArea>("+safeArea");
  v.Bind<&RewardCommonDialogPanel::bgImg>("+bgImg");
  v.Bind<&RewardCommonDialogPanel::content>("+safeArea");
  v.Bind<&RewardCommonDialogPanel::rewardContent>("+safeArea/+rewardContent");
  v.Bind<&RewardCommonDialogPanel::boxContent>("+safeArea/+boxContent");
  v.Bind<&RewardCommonDialogPanel::boxSinew>("+safeArea/+boxContent/boxAnimPos/+boxSinew");
  v.Bind<&RewardCommonDialogPanel::hiddenSinew>("+safeArea/+boxContent/boxAnimPos/+hiddenSinew");
  v.Bind<&RewardCommonDialogPanel::boxSinewOpenPos>(
      "+safeArea/+boxContent/boxAnimPos/+boxSinewOpenPos");
  v.Bind<&RewardCommonDialogPanel::lightEffect>("+safeArea/+boxContent/lightEffect");
  v.Bind<&RewardCommonDialogPanel::customGridLayout>("+safeArea/+rewardContent/grid");
  v.Bind<&RewardCommonDialogPanel::claimBtn>("+safeArea/+btnContent/+claimBtn")
      .OnClick<&RewardCommonDialogPanel::OnClickClaimBtn>();
  v.Bind<&RewardCommonDialogPanel::claimText>("+safeArea/+btnContent/+claimBtn/+claimText");
  v.Bind<&RewardCommonDialogPanel::doubleRewardBtn>("+safeArea/+btnContent/+doubleRewardBtn")
      .OnClick<&RewardCommonDialogPanel::OnClickDoubleAdBtn>();
  v.Bind<&RewardCommonDialogPanel::nextBtn>("+safeArea/+btnContent/+nextBtn")
      .OnClick<&RewardCommonDialogPanel::OnClickNextBtn>();
  // The anchor places and the hidden anchor cells that stand on them.
  v.Bind<&RewardCommonDialogPanel::more>("+safeArea/+rewardContent/pos/++more");
  v.Bind<&RewardCommonDialogPanel::moreBottom>("+safeArea/+rewardContent/pos/++more/++more_b");
  v.Bind<&RewardCommonDialogPanel::onePos>("+safeArea/+rewardContent/pos/onePos");
  v.Bind<&RewardCommonDialogPanel::twoPos>(
      {"+safeArea/+rewardContent/pos/twoPos/p0", "+safeArea/+rewardContent/pos/twoPos/p1"});
  // The order matters: indexes 0 to 2 are the upper row and 3 to 5 the lower one. InitRewardData
  // and UpdateRewardPos choose places by these numbers.
  v.Bind<&RewardCommonDialogPanel::morePos>({"+safeArea/+rewardContent/pos/++more/++more_t/p0",
                                             "+safeArea/+rewardContent/pos/++more/++more_t/p1",
                                             "+safeArea/+rewardContent/pos/++more/++more_t/p2",
                                             "+safeArea/+rewardContent/pos/++more/++more_b/p3",
                                             "+safeArea/+rewardContent/pos/++more/++more_b/p4",
                                             "+safeArea/+rewardContent/pos/++more/++more_b/p5"});
  v.Bind<&RewardCommonDialogPanel::oneItem>("+safeArea/+rewardContent/anchors/oneItem");
  v.Bind<&RewardCommonDialogPanel::twoItems>(
      {"+safeArea/+rewardContent/anchors/twoItem0", "+safeArea/+rewardContent/anchors/twoItem1"});
  v.Bind<&RewardCommonDialogPanel::moreItems>(
      {"+safeArea/+rewardContent/anchors/moreItem0", "+safeArea/+rewardContent/anchors/moreItem1",
       "+safeArea/+rewardContent/anchors/moreItem2", "+safeArea/+rewardContent/anchors/moreItem3",
       "+safeArea/+rewardContent/anchors/moreItem4", "+safeArea/+rewardContent/anchors/moreItem5"});
}

void RewardCommonDialogPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  ReState();
  // Stays paused for as long as the dialog lives; OnClose releases it.
  TesselFramework::BackMgr::S().isPause = true;
}

// Brings back the background and body that OnClickNextBtn hides. The claim button stays hidden
// until UpdateBtn has chosen between it and Next.
void RewardCommonDialogPanel::ReState() {
  if (engine::GameObject* bg = bgImg.get()) bg->SetActive(true);
  if (engine::GameObject* body = content.get()) body->SetActive(true);
  if (engine::Button* b = claimBtn.get()) b->gameObject()->SetActive(false);
  if (engine::Button* b = nextBtn.get()) b->gameObject()->SetActive(_isThemeLeve);
}

// Reads a list and an optional box: a list alone gives a common dialog, and a list followed by
// "box 2" gives a box dialog with id 2. A second word other than "box", a missing or non-numeric
// id, or anything after the id refuses the whole text. The error text is written only when the
// caller passes a place for it.
std::optional<RewardArgs> RewardArgs::FromText(std::string_view text, std::string* error) {
  std::istringstream words{std::string(text)};
  std::string list, word;
  auto fail = [error, text] {
    if (error) {
      *error = "cannot read the rewards \"" + std::string(text) +
               "\" (PROP:COUNT[,PROP:COUNT...] [box ID])";
    }
    return std::nullopt;
  };
  if (!(words >> list)) return fail();
  std::optional<std::vector<PropItem>> rewards = RewardDialogPanel::ParseRewardList(list);
  if (!rewards) return fail();
  if (!(words >> word)) return RewardArgs{.rewards = std::move(*rewards)};
  int boxId = 0;
  std::string extra;
  if (word != "box" || !(words >> boxId) || words >> extra) return fail();
  return RewardArgs{.rewards = std::move(*rewards), .isCommon = false, .boxId = boxId};
}

void RewardCommonDialogPanel::OnPanelOpen(const PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  m_RewardItems.clear();
  _isBoxOpened = false;
  ReState();
  TesselFramework::AudioMgr::S()->PlaySoundShoot("get_bonus");
  const RewardArgs open = args.As<RewardArgs>(this);
  if (open.rewards.empty()) {
    Log::e("奖励界面道具信息传参错误");
    CloseSelfPanel();
    return;
  }
  _rewardItems = open.rewards;  // the dialog's own copy: a double never changes the opener's list
  // Four rewards or more are regrouped (and reordered) by where they land.
  _sortRewardItems = PropMgr::TrySortPropItems(&_rewardItems).value_or(_sortRewardItems);
  // A default value in the arguments changes nothing here: from, isHomeReward and isStarTaskBox
  // keep what was set on the panel before it opened. A box dialog counts as a home reward even
  // without flyHome.
  if (open.from != 0) from = open.from;
  _boxId = open.boxId;
  if (_boxId > 100 && rewardContent) {
    engine::Vector2 p = rewardContent->anchoredPosition();
    rewardContent->set_anchoredPosition({p.x, p.y + 100});
  }
  _isCommon = open.isCommon;
  if (open.flyHome || !_isCommon) isHomeReward = true;
  if (open.isStarTaskBox) isStarTaskBox = true;
  // With only the effect, the opener granted the list as it stands: no double.
  if (engine::Button* b = doubleRewardBtn.get()) b->gameObject()->SetActive(!_isOnlyEffect);
  if (engine::GameObject* box = boxContent.get()) box->SetActive(!_isCommon);
  // Has to follow the sorting above, because the anchor cells are filled in the order of
  // _rewardItems.
  InitRewardData();
  if (_isCommon) UpdateRewardPos();
  _beeNum = 0;
  for (const PropItem& item : _rewardItems) {
    if (item.propEnum != PropEnum::Bee) continue;
    _beeNum = item.count;
    break;
  }
  if (!_isCommon) PlayBoxAnim(false);
  UpdateBtn();
  // For a common dialog this builds the visible cells. For a box it does nothing as long as the
  // box is closed, and OpenBox makes the call again later.
  CallWithDelay(this, -1, [self = engine::Ref<RewardCommonDialogPanel>(this)] {
    if (auto* d = self.get()) d->UpdateRewardContent();
  });
  if (claimText) {
    GlideHelper::DoScaleFromTo(claimText->transform(), 0, 1, 0.5f).SetLink(claimText->gameObject());
  }
  // Until this fires, GetReward and the Next button refuse a tap, so the tap that led here cannot
  // also claim the rewards.
  GlideHelper::Delay(
      kClickDelay,
      [self = engine::Ref<RewardCommonDialogPanel>(this)] {
        if (auto* d = self.get()) d->_isCanClick = true;
      },
      gameObject());
}

// In theme-level mode Next replaces the claim button and no text is set. Otherwise the text
// follows the state: a closed box asks to be opened, while an opened box or a common dialog asks
// to be claimed.
void RewardCommonDialogPanel::UpdateBtn() {
  if (engine::Button* b = nextBtn.get()) b->gameObject()->SetActive(_isThemeLeve);
  if (engine::Button* b = claimBtn.get()) b->gameObject()->SetActive(!_isThemeLeve);
  if (_isThemeLeve) return;
  const char* key = !_isCommon && !_isBoxOpened ? "tap_open" : "tap_claim";
  if (TesselFramework::MyText* text = claimText.get())
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key));
}

void RewardCommonDialogPanel::PlayBoxAnim(bool open) {
  engine::SkeletonGraphic* view = _boxId > 100 ? hiddenSinew.get() : boxSinew.get();
  if (!view || !view->animationState()) return;
  const std::string name = open ? BoxOpenAnim(_boxId) : BoxIdleAnim(_boxId);
  // The game's box skeleton names its animations plainly; the numbered names are kept for
  // skeletons that carry one look per box.
  engine::AnimationState* state = view->animationState();
  // The numbered name is tried first and the plain one only if the skeleton refuses it: for the
  // idle of box 2 that is "bx_3_td", then "idle".
  if (!state->SetAnimation(0, name, !open)) state->SetAnimation(0, open ? "open" : "idle", !open);
}

// --- The anchor cells --------------------------------------------------------------------------

void RewardCommonDialogPanel::InitRewardData() {
  // These cells are filled and positioned but never shown here. They give PlaceOf and
  // FirstCellPosition a position to answer with; the visible cells come from ShowNewCommonReward.
  _allItems.clear();
  auto hideAll = [this] {
    if (RewardCommonItem* cell = oneItem.get()) cell->gameObject()->SetActive(false);
    for (auto* cells : {&twoItems, &moreItems})
      for (const auto& ref : *cells)
        if (RewardCommonItem* cell = ref.get()) cell->gameObject()->SetActive(false);
  };
  m_RewardBlockSkin =
      _rewardItems.size() == 1 && _rewardItems.front().propEnum == PropEnum::BlockSkin;
  // For a lone block skin the count holds the skin's id, not an amount. It is kept for
  // OnClickClaimBtn, and _allItems stays empty, so position lookups fall through to the grid
  // cells.
  if (m_RewardBlockSkin) {
    m_BlockSkinId = _rewardItems.front().count;
    hideAll();
    return;
  }
  auto take = [this](RewardCommonItem* cell, const PropItem& reward) {
    if (!cell) return;
    cell->InitData(reward, {});
    _allItems.emplace_back(cell);
  };
  auto place = [this](size_t i) { return i < moreItems.size() ? moreItems[i].get() : nullptr; };
  const size_t n = _rewardItems.size();
  if (n == 1) {
    take(oneItem.get(), _rewardItems[0]);
  } else if (n == 2) {
    for (size_t i = 0; i < 2; ++i)
      take(i < twoItems.size() ? twoItems[i].get() : nullptr, _rewardItems[i]);
  } else if (n == 4) {
    // Two in each row.
    const size_t places[] = {0, 1, 3, 4};
    // The third reward goes to place 3, the start of the lower row, which leaves places 2 and 5
    // empty for UpdateRewardPos to hide.
    for (size_t i = 0; i < 4; ++i)
      take(place(places[i]), _rewardItems[i]);
  } else {
    for (size_t i = 0; i < n && i < kAnchorCells; ++i)
      take(place(i), _rewardItems[i]);
    if (n > kAnchorCells) Log::e("道具个数大于6");
  }
  hideAll();
  // Undoes what an earlier list may have hidden; UpdateRewardPos then hides only what the present
  // count leaves unused.
  if (engine::GameObject* row = moreBottom.get()) row->SetActive(true);
  for (size_t i = 2; i < morePos.size(); ++i)
    if (engine::Transform* anchor = morePos[i].get()) anchor->gameObject()->SetActive(true);
  UpdateRewardPos();
}

void RewardCommonDialogPanel::UpdateRewardPos() {
  auto showPlace = [this](size_t i, bool shown) {
    if (i < morePos.size())
      if (engine::Transform* anchor = morePos[i].get()) anchor->gameObject()->SetActive(shown);
  };
  // Three rewards hide the whole lower row, four hide the last place of each row, five hide only
  // the last place, and six use them all. One or two rewards have places of their own outside
  // these rows, so nothing changes for them.
  switch (_rewardItems.size()) {
    case 3:
      if (engine::GameObject* row = moreBottom.get()) row->SetActive(false);
      break;
    case 4:
      showPlace(2, false);
      showPlace(5, false);
      showPlace(3, true);
      showPlace(4, true);
      break;
    case 5:
      for (size_t i : {2, 3, 4})
        showPlace(i, true);
      showPlace(5, false);
      break;
    case 6:
      for (size_t i : {2, 3, 4, 5})
        showPlace(i, true);
      break;
    default:
      break;
  }
  // The rows are laid out before the cells take their places, so each stands on its place as
  // it is now.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(more.get());
  auto put = [](const engine::Ref<RewardCommonItem>& cell,
                const engine::Ref<engine::Transform>& at) {
    // World positions are copied because the cells and their places sit under different parents.
    if (cell && at) cell->transform()->set_position(at->position());
  };
  put(oneItem, onePos);
  for (size_t i = 0; i < twoItems.size() && i < twoPos.size(); ++i)
    put(twoItems[i], twoPos[i]);
  for (size_t i = 0; i < moreItems.size() && i < morePos.size(); ++i)
    put(moreItems[i], morePos[i]);
}

// --- The cells ---------------------------------------------------------------------------------

void RewardCommonDialogPanel::UpdateRewardContent() {
  if (_isCommon) {
    ShowNewCommonReward(false);
  } else if (_isBoxOpened) {
    StartCoroutine(ShowRewardAnim());
  }
}

// Builds one visible cell per reward and appends it to m_RewardItems, which OnPanelOpen has
// emptied. With hidden set, the cells are laid out but left inactive, so that ShowRewardAnim can
// reveal them one at a time.
void RewardCommonDialogPanel::ShowNewCommonReward(bool hidden) {
  TesselFramework::CustomGridLayout* grid = customGridLayout.get();
  if (!grid) return;
  std::string error;
  auto cell = engine::AssetSource::current().LoadTemplate(kCellTemplate, &error);
  if (!cell) {
    Log::e("reward dialog: " + error);
    return;
  }
  std::vector<engine::GameObject*> objects;
  for (const PropItem& item : _rewardItems) {
    engine::GameObject* go = engine::Instantiate(*cell, grid->transform());
    auto* shown = go->GetComponent<RewardCommonItem>();
    if (!shown) continue;
    shown->InitData(item, {});
    m_RewardItems.emplace_back(shown);
    objects.push_back(go);
  }
  // Up to three rewards in one row; more in two, the first holding the larger half.
  grid->ClearItems();
  // Five rewards split into 3 and 2, four into 2 and 2, seven into 4 and 3.
  const size_t first = objects.size() <= 3 ? objects.size() : (objects.size() + 1) / 2;
  grid->AddNewLineItems({objects.begin(), objects.begin() + static_cast<long>(first)});
  if (first < objects.size())
    grid->AddNewLineItems({objects.begin() + static_cast<long>(first), objects.end()});
  grid->CalcObjPos();
  for (engine::GameObject* go : objects)
    go->SetActive(!hidden);
}

engine::Routine RewardCommonDialogPanel::ShowRewardAnim() {
  TesselFramework::CustomGridLayout* grid = customGridLayout.get();
  if (!grid) co_return;
  ShowNewCommonReward(true);
  // The final slots are taken from the grid before the loop moves the cells to the box opening.
  const std::vector<engine::Vector2> slots = grid->CalcAnchoredPos();
  const engine::Vector3 start =
      boxSinewOpenPos ? boxSinewOpenPos->position() : grid->transform()->position();
  // A cell starts every 0.09 s and moves for 0.2 s, so the moves overlap: the third starts at 0.18
  // s, just before the first arrives.
  for (size_t i = 0; i < m_RewardItems.size() && i < slots.size(); ++i) {
    RewardCommonItem* cell = m_RewardItems[i].get();
    if (!cell) continue;
    cell->transform()->set_position(start);
    cell->Show(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform())) {
      // The anchored start is read after set_position has put the cell at the box opening, so it
      // is that same point in the units of the slots. At t = 0.5 the cell is halfway between the
      // two.
      GlideHelper::DoFloat(0, 1, kRevealMove,
                           [r = engine::Ref<engine::RectTransform>(rect),
                            from = rect->anchoredPosition(), to = slots[i]](float t) {
                             if (auto* rt = r.get())
                               rt->set_anchoredPosition(from + (to - from) * t);
                           })
          .SetLink(gameObject());
    }
    co_await engine::WaitForSeconds(kRevealStep);
  }
}

// --- Buttons -----------------------------------------------------------------------------------

void RewardCommonDialogPanel::OnClickClaimBtn() {
  if (from == 1) {
    // A finished topic's skin is worn at once; the topic list takes it from here.
    const int32_t skinId = m_BlockSkinId;
    if (ThemeSaveData* topics = SaveDataMgr::S().GetThemeLevelData()) {
      topics->SetSelectTopicSkin(skinId);
    }
    TesselFramework::EnumEventSystem::S().Send(EventID::OnBlockSkinChange,
                                               TesselFramework::EventArgs{skinId});
    CloseSelfPanel();
    RewardLanding::Current().BackToLevelThemePanel(skinId);
    return;
  }
  // The first tap on a box only opens it. Turning _isCanClick off makes GetReward refuse a quick
  // second tap until the timer in OpenBox turns it on again.
  if (!_isCommon && !_isBoxOpened) {
    _isCanClick = false;
    _isBoxOpened = true;
    UpdateBtn();
    OpenBox();
    return;
  }
  GetReward();
}

// Switches the dialog to theme-level mode, which ReState, UpdateBtn and CloseAfterClaim read. The
// flag is set before the buttons are touched, so the mode holds even if refreshing them throws;
// the exception is logged and goes no further.
void RewardCommonDialogPanel::UpdateThemeLevel() {
  try {
    _isThemeLeve = true;
    UpdateBtn();
  } catch (const std::exception& e) {
    Log::e("刷新主题界面失败");
    Log::e(e);
  }
}

void RewardCommonDialogPanel::OnClickNextBtn() {
  // A Next that the claim would refuse does nothing: the dialog never closes ungranted.
  if (!_isCanClick || _isClaimed) return;
  GetReward();
  if (engine::GameObject* bg = bgImg.get()) bg->SetActive(false);
  if (engine::GameObject* body = content.get()) body->SetActive(false);
  // CloseAfterClaim does nothing in this mode, so the dialog lives on unseen until this timer
  // closes it. The theme's next step therefore comes after the close, and not at all if the dialog
  // goes earlier.
  CallWithDelay(this, kThemeNextDelay, [self = engine::Ref<RewardCommonDialogPanel>(this)] {
    RewardCommonDialogPanel* d = self.get();
    if (!d) return;
    d->CloseSelfPanel();
    RewardLanding::Current().ContinueThemeLevels();
  });
}

void RewardCommonDialogPanel::OpenBox() {
  // Everything below is timed from the tap: light at 0.4 s, first reward at 0.58 s, claims from
  // 0.8 s. With three rewards the last cell starts at about 0.76 s and lands at about 0.96 s, so a
  // claim can come while it still moves.
  engine::Ref<RewardCommonDialogPanel> self(this);
  PlayBoxAnim(true);
  CallWithDelay(this, 0.1f, [] { TesselFramework::AudioMgr::S()->PlaySound("box_drop"); });
  CallWithDelay(this, 0.16f, [self] {
    RewardCommonDialogPanel* d = self.get();
    if (!d) return;
    // Only the star-task box of the home screen is one of the daily tasks' boxes; the side
    // modes' boxes share its ids and must not collect it.
    if (d->isStarTaskBox) DailyTasks::Current().CollectStarTaskBox(d->_boxId);
    TesselFramework::EnumEventSystem::S().Send(EventID::OnRewardCommonOpenBox);
  });
  CallWithDelay(this, 0.38f, [] { TesselFramework::AudioMgr::S()->PlaySound("box_reward_open"); });
  GlideHelper::Delay(
      0.4f,
      [self] {
        if (auto* d = self.get(); d && d->lightEffect) d->lightEffect->SetActive(true);
      },
      gameObject());
  CallWithDelay(this, 0.58f, [self] {
    if (auto* d = self.get()) d->UpdateRewardContent();
  });
  GlideHelper::Delay(
      kClickDelay,
      [self] {
        if (auto* d = self.get()) d->_isCanClick = true;
      },
      gameObject());
}

void RewardCommonDialogPanel::OnClickDoubleAdBtn() {
  if (_isClaimed || _isOnlyEffect) return;
  engine::Ref<RewardCommonDialogPanel> self(this);
  // A copy of the list from before any doubling. The video can outlast the dialog, and this is
  // then the amount still owed.
  std::vector<PropItem> asked = _rewardItems;
  const bool started = PlayerDataHost::Current().ShowRewardVideo([self, asked](bool earned) {
    if (!earned) return;
    if (RewardCommonDialogPanel* d = self.get()) {
      d->OnEarnedReward(asked);
    } else {
      // The dialog is gone: its claim granted the list once, the video pays the second time.
      for (const PropItem& item : asked)
        PropMgr::S().AddProp(item, true);
    }
  });
  // Counted only when a video really starts, not for each tap.
  if (started) EventReportMgr::S().ReportEvent("dailytask_reward_ad_show");
}

void RewardCommonDialogPanel::OnEarnedReward(const std::vector<PropItem>& asked) {
  if (_isClaimed) {
    // Claimed while the video ran: the doubled list can no longer be granted by the claim.
    if (!_isOnlyEffect)
      for (const PropItem& item : asked)
        PropMgr::S().AddProp(item, true);
    return;
  }
  // Doubling the list itself is enough for the grant, since GetReward reads it later: 50 coins
  // become 100 and are added once. If the box is still closed there are no cells to count up yet,
  // and those built later show the doubled numbers from the start.
  for (PropItem& item : _rewardItems)
    item.count *= 2;
  TesselFramework::AudioMgr::S()->PlaySoundShoot("awardCi_full");
  for (size_t i = 0; i < m_RewardItems.size() && i < _rewardItems.size(); ++i)
    if (RewardCommonItem* cell = m_RewardItems[i].get())
      cell->PlayAddCount(_rewardItems[i].count, 0.4f);
  // Takes the offer away once it has paid, so the list is not doubled again from this button.
  if (engine::Button* b = doubleRewardBtn.get()) b->gameObject()->SetActive(false);
}

// --- Claim -------------------------------------------------------------------------------------

void RewardCommonDialogPanel::GetReward() {
  if (!_isCanClick || _isClaimed) return;
  // Set before anything else happens, so a second tap, or a video that ends from now on, finds the
  // list already claimed.
  _isClaimed = true;
  // The opener's result carries the counts as granted, including a doubling.
  SetResult(RewardResult{.claimed = true, .rewards = _rewardItems});
  if (engine::Button* b = doubleRewardBtn.get()) b->gameObject()->SetActive(false);
  HideSelfPanel();
  if (!_isOnlyEffect) {
    for (const PropItem& item : _rewardItems)
      PropMgr::S().AddProp(item, false);
    // One refresh for the whole list, so the counters show the new totals.
    TesselFramework::EnumEventSystem::S().Send(EventID::OnPropRefresh);
    TesselFramework::EnumEventSystem::S().Send(EventID::OnCoinRefresh);
  }
  TryPlayRewardAnim();
}

// The first route that fits is taken: no effect, flights to the home screen, flights to the
// targets from SetRewardFlyTarget, and otherwise coin bursts and the search flight. The rewards
// are already granted by now, so a route that shows nothing loses nothing.
void RewardCommonDialogPanel::TryPlayRewardAnim() {
  if (_noEffect) {
    CloseAfterClaim();
    return;
  }
  if (isHomeReward && RewardFlyHome::Open()) {
    if (RewardFlyHome* home = RewardFlyHome::Open()) {
      // The cells move under the home screen, so their flights outlive this dialog.
      for (auto& ref : m_RewardItems) {
        if (RewardCommonItem* cell = ref.get()) {
          cell->SetTrailEffectSortOrder(home->MaxSortingOrder() - 10);
          cell->transform()->SetParent(home->RewardLayout(), true);
          cell->Show(true);
          TesselFramework::AudioMgr::S()->PlaySoundShoot("fly_trail");
          cell->StartFly(home->GetPropFlyPos(cell->propItem));
        }
      }
    }
    CloseAfterClaim();
    return;
  }
  if (!m_FLyTargetPos.empty() && m_FlyTargetParent) {
    ShowRewardFly();
    CloseAfterClaim();
    return;
  }
  // Counts the coin bursts, because each closes the dialog from its own completion. A list with
  // only a search reward starts none, so the dialog closes at once at the end of this method.
  int bursts = 0;
  bool searchFlown = false;
  for (const PropItem& item : _rewardItems) {
    if (item.propEnum == PropEnum::Search && !searchFlown) {
      // Into the level's search button, from where the search reward stands.
      searchFlown = true;
      RewardLanding::Current().FlySearchToLevel(item, PlaceOf(PropEnum::Search));
    }
    if (item.propEnum != PropEnum::Coin) continue;
    ++bursts;
    PlayerDataHost::Current().PlayAddCoinsAnim(item.count,
                                               [self = engine::Ref<RewardCommonDialogPanel>(this)] {
                                                 // Runs whether or not the dialog still exists; only
                                                 // the close depends on it.
                                                 RewardLanding::Current().OnRewardFinish();
                                                 if (auto* d = self.get()) d->CloseAfterClaim();
                                               });
  }
  if (bursts == 0) CloseAfterClaim();
}

void RewardCommonDialogPanel::CloseAfterClaim() {
  // In theme-level mode the Next button's timer closes the dialog and goes on.
  if (_isThemeLeve) return;
  CloseSelfPanel();
}

// The anchor cells are searched before the grid cells, and within each the first cell of that prop
// wins. Without a match the dialog's own position serves, so a flight always has a start.
engine::Vector3 RewardCommonDialogPanel::PlaceOf(PropEnum prop) const {
  for (const auto* cells : {&_allItems, &m_RewardItems})
    for (const auto& ref : *cells)
      if (const RewardCommonItem* cell = ref.get(); cell && cell->propItem.propEnum == prop)
        return cell->transform()->position();
  return transform()->position();
}

void RewardCommonDialogPanel::ShowRewardFly() {
  engine::Transform* parent = m_FlyTargetParent.get();
  if (!parent) return;
  bool flying = false;
  for (const auto& ref : m_RewardItems) {
    RewardCommonItem* cell = ref.get();
    if (!cell) continue;
    const auto target = m_FLyTargetPos.find(cell->propItem.propEnum);
    // A reward without a target is left out of the flight; it has been granted all the same.
    if (target == m_FLyTargetPos.end()) continue;
    FlyPropItem* icon =
        PropMgr::S().GetRewardFlyItem(parent, cell->propItem, maxSortingOrder() - 10,
                                      cell->transform()->position(), target->second, {});
    if (!icon) continue;
    // The icon lives under the target's parent: its flight ends with that, not with the dialog.
    icon->StartFlyToTarget(1);
    flying = true;
  }
  // One sound for the whole group, and none when no icon took off.
  if (flying) TesselFramework::AudioMgr::S()->PlaySoundShoot("fly_trail");
}

// Searches in the same order as PlaceOf but takes the first live cell of any prop.
engine::Vector2 RewardCommonDialogPanel::FirstCellPosition() const {
  for (const auto* cells : {&_allItems, &m_RewardItems}) {
    for (const auto& ref : *cells) {
      if (const RewardCommonItem* cell = ref.get()) {
        const engine::Vector3 p = cell->transform()->position();
        return {p.x, p.y};
      }
    }
  }
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void RewardCommonDialogPanel::OnClose() {
  TesselFramework::EnumEventSystem::S().Send(EventID::OnRewardDialogPanelClose);
  // Measured before the base class closes the panel, while the cells can still be asked for their
  // position.
  const engine::Vector2 shownAt = FirstCellPosition();
  AbstractPanel::OnClose();
  m_FLyTargetPos.clear();
  m_FlyTargetParent = nullptr;
  // The close callbacks run before the position callbacks, both after the base close and with the
  // fly targets already forgotten. Each list is emptied after its loop, so a callback serves a
  // single close.
  for (auto& call : _callBack)
    call();
  _callBack.clear();
  for (auto& call : _callPosBack)
    call(shownAt);
  _callPosBack.clear();
  TesselFramework::BackMgr::S().isPause = false;
}

}  // namespace MainGame
