/*
 * Runs the theme page: four tabs for backgrounds, block skins, activity skins and word effects,
 * each a grid filled through a render callback. OnPanelOpen registers the events and starts
 * InitUI, which fills the lists, selects the first tab and schedules the tab widths. SelectTab is
 * the one place where tabs switch. Cells do not call the panel; they send events, and HandleEvent
 * moves the marks or redraws the cells collected during rendering. The lists built by the Init
 * methods also decide which tip a tab shows, so they must be filled before their tab is selected.
 */
#include "home/themes/GameThemePanel.h"

#include <any>
#include <charconv>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewBinding.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/HomePanel.h"
#include "home/themes/BgSelectCell.h"
#include "home/themes/BlockEffectModule.h"
#include "home/themes/SkinCells.h"
#include "home/themes/StickerTipDialogPanel.h"
#include "home/themes/ThemeMgr.h"
#include "home/themes/ThemePageHost.h"
#include "home/themes/ThemePageRules.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/widgets/UGridListView.h"
#include "puzzle/screen/MainGamePanel.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

using TesselFramework::UIMgr;
using Function = FunctionMgr::FunctionEnum;

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// Takes a reference to a GameObject or to a component; for a component the object it sits on is
// switched, not just the component. Null references are skipped.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
  if (T* t = ref.get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      t->SetActive(on);
    } else {
      t->gameObject()->SetActive(on);
    }
  }
}

}  // namespace

// Accepts one whole number and nothing after it: "1" gives from = 1, "1 " or an empty text gives
// nullopt with the reason in error, if error is not null.
std::optional<ThemePageArgs> ThemePageArgs::FromText(std::string_view text, std::string* error) {
  int32_t from = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), from);
  if (fault != std::errc() || end != text.data() + text.size()) {
    if (error)
      *error = "takes where it was opened from, a whole number, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return ThemePageArgs{.from = from};
}

void GameThemePanel::DescribeView(engine::ViewFields<GameThemePanel>& v) {
  v.Include<AbstractPanel>();
  constexpr const char* kTabs = "+safeArea/ToggleBtns/";
  // A std::string copy, because the paths below are joined with + and two C strings cannot be
  // added.
  const std::string tabs = kTabs;
  v.Bind<&GameThemePanel::closeBtn>("+closeBtn").OnClick<&GameThemePanel::CloseSelfPanel>();
  v.Bind<&GameThemePanel::safeArea>("+safeArea");
  // Each tab node is bound twice, as RectTransform for its width and place in the row and as
  // Button for the tap.
  v.Bind<&GameThemePanel::bgBtn_RectTransform>(tabs + "++bgBtn");
  v.Bind<&GameThemePanel::bgBtn_Button>(tabs + "++bgBtn")
      .OnClick<&GameThemePanel::OnClickBgToggle>();
  v.Bind<&GameThemePanel::bgSelect>(tabs + "++bgBtn/+bgSelect");
  v.Bind<&GameThemePanel::bgBtnIcon>(tabs + "++bgBtn/+bgBtnIcon");
  v.Bind<&GameThemePanel::BgRedPoint>(tabs + "++bgBtn/+BgRedPoint");
  v.Bind<&GameThemePanel::blockSkinBtn_RectTransform>(tabs + "++blockSkinBtn");
  v.Bind<&GameThemePanel::blockSkinBtn_Button>(tabs + "++blockSkinBtn")
      .OnClick<&GameThemePanel::OnClickBlockSkinToggle>();
  v.Bind<&GameThemePanel::blockSkinSelect>(tabs + "++blockSkinBtn/+blockSkinSelect");
  v.Bind<&GameThemePanel::BlockSkinRedPoint>(tabs + "++blockSkinBtn/+BlockSkinRedPoint");
  v.Bind<&GameThemePanel::activitySkinBtn_RectTransform>(tabs + "++activitySkinBtn");
  v.Bind<&GameThemePanel::activitySkinBtn_Button>(tabs + "++activitySkinBtn")
      .OnClick<&GameThemePanel::OnClickActivitySkinToggle>();
  v.Bind<&GameThemePanel::activitySkinSelect>(tabs + "++activitySkinBtn/+activitySkinSelect");
  v.Bind<&GameThemePanel::activitySkinRedPoint>(tabs + "++activitySkinBtn/+activitySkinRedPoint");
  v.Bind<&GameThemePanel::effectBtn_RectTransform>(tabs + "++effectBtn");
  v.Bind<&GameThemePanel::effectBtn_Button>(tabs + "++effectBtn")
      .OnClick<&GameThemePanel::OnEffectToggle>();
  v.Bind<&GameThemePanel::effectSelect>(tabs + "++effectBtn/+effectSelect");
  v.Bind<&GameThemePanel::effectRedPoint>(tabs + "++effectBtn/+effectRedPoint");
  v.Bind<&GameThemePanel::topTip>("+safeArea/+topTip");
  v.Bind<&GameThemePanel::tipText>("+safeArea/+topTip/+tipText");
  v.Bind<&GameThemePanel::bgGroup>("+safeArea/+bgGroup");
  v.Bind<&GameThemePanel::listView>("+safeArea/+bgGroup/bgScroll");
  v.Bind<&GameThemePanel::skinGroup>("+safeArea/+skinGroup");
  v.Bind<&GameThemePanel::blockSkinView>("+safeArea/+skinGroup/skinScroll");
  v.Bind<&GameThemePanel::activitySkinGroup>("+safeArea/+activitySkinGroup");
  v.Bind<&GameThemePanel::halloweenSkinView>("+safeArea/+activitySkinGroup/activityScroll");
  v.Bind<&GameThemePanel::effectGroup>("+safeArea/++effectGroup");
  // The same node under two types: the effect grid is driven through effectScroll_ListView.
  v.Bind<&GameThemePanel::effectScroll>("+safeArea/++effectGroup/+effectScroll");
  v.Bind<&GameThemePanel::effectScroll_ListView>("+safeArea/++effectGroup/+effectScroll");
  v.Bind<&GameThemePanel::effectGroupSelectIcon>(
      "+safeArea/++effectGroup/+effectScroll/ViewPort/+effectGroupSelectIcon");
  v.Bind<&GameThemePanel::skinCost>("+safeArea/+skinCost");
  v.Bind<&GameThemePanel::stickersText>("+safeArea/+skinCost/+stickersText");
  v.Bind<&GameThemePanel::stickerBtn>("+safeArea/+skinCost/+stickerBtn")
      .OnClick<&GameThemePanel::OnClickStickerBtn>();
}

TesselFramework::IArchitecture& GameThemePanel::GetArchitecture() const {
  return PlayerArchitecture::Interface();
}

// --- Open and close ------------------------------------------------------------------------------

void GameThemePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void GameThemePanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  // Registered before InitUI starts, as rendering the current theme's cell already sends
  // OnThemeItemClick.
  for (EventID id : {EventID::OnThemeItemClick, EventID::OnBlockSkinChange,
                     EventID::OnStickersRefresh, EventID::OnClickEffectGroupItem})
    RegisterEvent(id, TesselFramework::OnEvent(this, &GameThemePanel::HandleEvent));
  UIMgr::S()->HidePanel<MainGamePanel>();
  RefreshSafeArea();
  // _openPos is the value OnClose looks at; both stay until the next open with arguments or
  // ClearFrom.
  if (const ThemePageArgs* open = args.Find<ThemePageArgs>()) {
    m_From = open->from;
    _openPos = open->from;
  }
  RefreshUIForSkinTest();
  // InitUI is a routine because it may wait a frame, so the panel can be open before its tabs are
  // complete.
  StartCoroutine(InitUI());
}

void GameThemePanel::OnClose() {
  AbstractPanel::OnClose();
  // Only 1 leads back to the home screen; any other origin just closes.
  if (_openPos == 1) UIMgr::S()->OpenPanel<HomePanel>();
  SendEvent(EventID::OnGameThemePanelClose);
}

// After this, closing no longer opens the home screen.
void GameThemePanel::ClearFrom() {
  m_From = 0;
  _openPos = 0;
}

// Keeps the bottom 160 units free while the banner is showing, and gives them back when it is not.
void GameThemePanel::RefreshSafeArea() {
  if (engine::RectTransform* area = safeArea.get())
    area->set_offsetMin(GameMgr::S().bannerShowing ? engine::Vector2{0, 160}
                                                   : engine::Vector2{0, 0});
}

void GameThemePanel::RefreshUIForSkinTest() {
  // The sticker counter and its button follow the daily task unlock alone, whereas the block-skin
  // tab also appears when topicUnlocked is set.
  SetActive(skinCost, GameUtility::IsDailyTaskUnlock());
  RegisterEvent(EventID::OnStickersRefresh,
                TesselFramework::OnEvent(this, &GameThemePanel::HandleEvent));
  RefreshSticker();
}

void GameThemePanel::RefreshSticker() {
  if (engine::Text* text = stickersText.get())
    text->set_text(std::to_string(PropMgr::S().GetPropCount(PropEnum::Sticker)));
}

// The dot mirrors a flag in the player record, so whoever changes the flag has to call this
// afterwards.
void GameThemePanel::RefreshRedDot() {
  SetActive(activitySkinRedPoint, Data().hasNewActivityBlockSkin);
}

void GameThemePanel::RefreshStickerSkinRedDot() {
  SetActive(BlockSkinRedPoint, ThemePageHost::Current().DailyTaskFirstUnlock());
}

// --- InitUI --------------------------------------------------------------------------------------

engine::Routine GameThemePanel::InitUI() {
  RefreshRedDot();
  // Groups and tab buttons start hidden, and each button returns once its tab is due, so a tab
  // that is not available never shows.
  SetActive(bgGroup, false);
  SetActive(skinGroup, false);
  SetActive(bgBtn_Button, false);
  SetActive(blockSkinBtn_Button, false);
  SetActive(activitySkinBtn_Button, false);
  // Counts the visible tabs for RefreshBtnLayout. Backgrounds are the 1; block skins, activity
  // skins and effects add one each. With skins the result is 4, without them 3.
  int32_t count = 1;
  InitBg();
  const bool skins = GameUtility::IsDailyTaskUnlock() || Data().topicUnlocked;
  if (skins) {
    // Lets the background cells have a frame of their own before the skin cells are built.
    co_await engine::WaitFrame{};
    ++count;
    SetActive(bgBtn_Button, true);
    SetActive(blockSkinBtn_Button, true);
    RefreshStickerSkinRedDot();
    InitBlockSkin();
    // With skins available the page opens on this tab, and the later steps leave that choice
    // alone.
    OnClickBlockSkinToggle();
  }
  ++count;
  SetActive(bgBtn_Button, true);
  SetActive(activitySkinBtn_Button, true);
  // Must come before the activity tab is selected, which looks at m_ActivityBlockSkins to choose
  // its tip.
  InitActivitySkinGroup();
  if (!skins) OnClickActivitySkinToggle();
  ++count;
  SetActive(bgBtn_Button, true);
  SetActive(effectBtn_Button, true);
  InitEffectGroup();
  // Without skins the page ends on backgrounds: this runs after the activity toggle in the same
  // frame, and the last selection wins.
  if (!skins) OnClickBgToggle();
  RefreshBtnPos();
  // Started as its own routine, since it waits several frames for the layout.
  StartCoroutine(RefreshBtnLayout(count));
}

void GameThemePanel::RefreshBtnPos() {
  if (engine::Image* icon = bgBtnIcon.get()) {
    // If the sprite is missing the icon keeps its picture and size. The native size is taken from
    // the sprite, so it has to be set first.
    if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName("ic_bg_new")) {
      icon->set_sprite(sprite);
      icon->SetNativeSize();
    }
  }
  // The order of the two moves matters. From bg, skin, activity, effect the first gives skin, bg,
  // activity, effect, and the second gives skin, activity, effect, bg.
  if (engine::RectTransform* skin = blockSkinBtn_RectTransform.get()) skin->SetSiblingIndex(0);
  if (engine::RectTransform* bg = bgBtn_RectTransform.get()) bg->SetSiblingIndex(3);
}

engine::Routine GameThemePanel::RefreshBtnLayout(int32_t btnCount) {
  // A single tab needs no sharing of the row and keeps its width.
  if (btnCount < 2) co_return;
  // The safe area's width is read only after three frames, when the offsets set on opening have
  // had time to take effect. The reference is resolved after the wait, as the panel may have gone
  // meanwhile.
  for (int i = 0; i < 3; ++i)
    co_await engine::WaitFrame{};
  engine::RectTransform* area = safeArea.get();
  if (!area) co_return;
  const float width = ThemePageRules::TabWidth(area->rect().width, btnCount);
  for (const auto* tab : {&bgBtn_RectTransform, &blockSkinBtn_RectTransform,
                          &activitySkinBtn_RectTransform, &effectBtn_RectTransform}) {
    // Only the width changes; each tab keeps its own height. Hidden tabs are resized too, which
    // does no harm because btnCount leaves them out of the division.
    if (engine::RectTransform* rect = tab->get()) rect->set_sizeDelta({width, rect->sizeDelta().y});
  }
}

// --- Tabs ----------------------------------------------------------------------------------------

void GameThemePanel::SelectTab(Tab tab) {
  m_Tab = tab;
  SetBgBtnState(tab == Tab::Backgrounds);
  SetBlockSkinBtnState(tab == Tab::BlockSkins);
  SetActivitySkinBtnState(tab == Tab::ActivitySkins);
  SetEffectBtnState(tab == Tab::Effects);
}

// Takes a localisation key, not the text itself.
void GameThemePanel::ShowTip(const std::string& key) {
  SetActive(topTip, true);
  if (engine::Text* text = tipText.get())
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key));
}

void GameThemePanel::HideTip() {
  SetActive(topTip, false);
}

void GameThemePanel::OnClickBgToggle() {
  SelectTab(Tab::Backgrounds);
}

// InitUI calls this too, so opening the page on this tab reports the event and clears the
// first-unlock flag without a tap.
void GameThemePanel::OnClickBlockSkinToggle() {
  EventReportMgr::S().ReportEvent("enter_block_theme_page");
  ThemePageHost::Current().ClearDailyTaskFirstUnlock();
  // Has to follow the clearing, because the dot is drawn from that flag.
  RefreshStickerSkinRedDot();
  SelectTab(Tab::BlockSkins);
}

void GameThemePanel::OnClickActivitySkinToggle() {
  // The flag is reset before RefreshRedDot reads it; the other way round the dot would stay lit
  // until the next refresh.
  Data().ResetNewActivityBlockSkin();
  RefreshRedDot();
  SelectTab(Tab::ActivitySkins);
}

void GameThemePanel::OnEffectToggle() {
  SelectTab(Tab::Effects);
}

void GameThemePanel::SetBgBtnState(bool isSelect) {
  SetActive(bgSelect, isSelect);
  SetActive(bgGroup, isSelect);
  if (isSelect) ShowTip("new_bg_tips");
}

void GameThemePanel::SetBlockSkinBtnState(bool isSelect) {
  SetActive(blockSkinSelect, isSelect);
  SetActive(skinGroup, isSelect);
  if (isSelect) ShowTip("topic_skin_buy_tip");
}

void GameThemePanel::SetActivitySkinBtnState(bool isSelect) {
  SetActive(activitySkinSelect, isSelect);
  SetActive(activitySkinGroup, isSelect);
  if (!isSelect) return;
  // The "none_block" tip appears only when there is no skin to list and the HiddenTemple function
  // is not active either. One of the two is enough to hide it.
  if (!m_ActivityBlockSkins.empty() || FunctionMgr::S().IsFunctionActive(Function::HiddenTemple)) {
    HideTip();
  } else {
    ShowTip("none_block");
  }
}

void GameThemePanel::SetEffectBtnState(bool isSelect) {
  SetActive(effectSelect, isSelect);
  SetActive(effectGroup, isSelect);
  if (!isSelect) return;
  // The tip stays for a player with no effect or just one; from two on there is something to
  // choose between.
  if (_effects.size() < 2) {
    ShowTip("none_effect");
  } else {
    HideTip();
    if (engine::RectTransform* group = effectGroup.get()) {
      // With the tip gone the group gets fixed edges: the bottom flush with its anchor and the top
      // 362 units below its own.
      group->set_offsetMin({0, 0});
      group->set_offsetMax({0, -362});
    }
  }
  // Done on each visit to the tab, so the mark follows an effect that was changed elsewhere.
  RefreshEffectSelect();
}

void GameThemePanel::OnClickStickerBtn() {
  UIMgr::S()->OpenDialogPanel<StickerTipDialogPanel>();
}

// --- Background tab ------------------------------------------------------------------------------

void GameThemePanel::InitBg() {
  // A copy taken on opening. Cell indices refer to this copy, so it must not change without a new
  // SetDataCount.
  m_ThemeConfigs = ThemeMgr::S().ThemeConfigs();
  TesselFramework::UGridListView* list = listView.get();
  if (!list) return;
  list->SetCellRenderAction(
      [this](engine::RectTransform* obj, int32_t index) { OnCellRender(obj, index); });
  // The extra cell is the "more to come" one: 5 themes make 6 cells, and index 5 has no config.
  list->SetDataCount(static_cast<int32_t>(m_ThemeConfigs.size()) + 1);
}

void GameThemePanel::OnCellRender(engine::RectTransform* obj, int32_t index) {
  BgSelectCell* cell = obj ? obj->GetComponent<BgSelectCell>() : nullptr;
  if (!cell) return;
  // The name carries the position in the list, not the theme's id.
  obj->gameObject()->set_name("bg_" + std::to_string(index));
  if (index == static_cast<int32_t>(m_ThemeConfigs.size())) {
    cell->SetComing();
    return;
  }
  if (index < 0 || index > static_cast<int32_t>(m_ThemeConfigs.size())) {
    TesselFramework::Log::e("bg cell config is null");
    return;
  }
  // Drawing is split over two frames, so that a grid full of cells does not load its pictures all
  // at once with the opening.
  StartCoroutine(IECellRender(engine::Ref<BgSelectCell>(cell), m_ThemeConfigs[index]));
}

// Both parameters are taken by value because the routine outlives the call that started it; a
// reference into m_ThemeConfigs could dangle after the wait. The cell is resolved again after the
// frame for the same reason.
engine::Routine GameThemePanel::IECellRender(engine::Ref<BgSelectCell> cell,
                                             Model::ThemeConfig config) {
  if (BgSelectCell* c = cell.get()) c->RefreshSkeleton(&config);
  co_await engine::WaitFrame{};
  if (BgSelectCell* c = cell.get()) c->RefreshState(&config);
}

// A null cell clears the mark. The current cell can arrive again on a redraw and is then left
// marked.
void GameThemePanel::SetSelectCell(BgSelectCell* cell) {
  BgSelectCell* current = m_CurrentCell.get();
  if (current && current != cell) current->UnSelect();
  m_CurrentCell = cell;
}

// --- Block-skin tab ------------------------------------------------------------------------------

void GameThemePanel::InitBlockSkin() {
  TesselFramework::UGridListView* list = blockSkinView.get();
  if (!list) return;
  list->SetCellRenderAction(
      [this](engine::RectTransform* obj, int32_t index) { OnBlockSkinCellRender(obj, index); });
  // A fixed number of cells, whatever the player owns; each item works out its own state from the
  // skin id.
  list->SetDataCount(ThemePageRules::kBlockSkinCellCount);
}

void GameThemePanel::OnBlockSkinCellRender(engine::RectTransform* obj, int32_t index) {
  BlockSkinItem* item = obj ? obj->GetComponent<BlockSkinItem>() : nullptr;
  if (!item) return;
  // The grid may render the same item again for another index, so it is added only once. The
  // collected items are the ones OnBlockSkinChange refreshes.
  bool known = false;
  for (const auto& ref : m_BlockSkinItems)
    known = known || ref.get() == item;
  if (!known) m_BlockSkinItems.emplace_back(item);
  const int32_t id = ThemePageRules::BlockSkinIdOfIndex(index);
  // Named after what it shows, so a script finds a skin's cell by its id.
  obj->gameObject()->set_name("skin_" + std::to_string(id));
  item->RefreshState(id);
}

// --- Activity tab --------------------------------------------------------------------------------

void GameThemePanel::InitActivitySkinGroup() {
  // The unlocked features and the skins already owned together decide the list; ThemePageRules
  // does the choosing, so this method only gathers the input.
  const FunctionMgr& functions = FunctionMgr::S();
  ThemePageRules::ActivityFeatures features;
  features.searchGame = functions.IsFunctionUnlock(Function::SearchGame);
  features.christmas = functions.IsFunctionUnlock(Function::XMas);
  features.hangman = functions.IsFunctionUnlock(Function::Hangman);
  features.hiddenTemple = functions.IsFunctionUnlock(Function::HiddenTemple);
  features.wordPass = functions.IsUnlock(Function::WordPass);
  // Filled before the check of the view, since the tab's tip depends on it even when there is no
  // list to show.
  m_ActivityBlockSkins = ThemePageRules::ActivitySkins(Data().gotActivityBlockSkins, features);
  TesselFramework::UGridListView* list = halloweenSkinView.get();
  if (!list) return;
  list->SetCellRenderAction([this](engine::RectTransform* obj, int32_t index) {
    OnActivityBlockSkinCellRender(obj, index);
  });
  list->SetDataCount(static_cast<int32_t>(m_ActivityBlockSkins.size()));
}

void GameThemePanel::OnActivityBlockSkinCellRender(engine::RectTransform* obj, int32_t index) {
  ActivitySkinItem* item = obj ? obj->GetComponent<ActivitySkinItem>() : nullptr;
  // Unlike the background grid there is no extra cell, so an index equal to the size is out of
  // range as well.
  if (!item || index < 0 || index >= static_cast<int32_t>(m_ActivityBlockSkins.size())) return;
  obj->gameObject()->set_name("activity_" + std::to_string(m_ActivityBlockSkins[index]));
  item->RefreshState(m_ActivityBlockSkins[index]);
  m_ActivitySkinItems.emplace_back(item);
}

// --- Effect tab ----------------------------------------------------------------------------------

void GameThemePanel::InitEffectGroup() {
  // Read once per InitUI. An effect gained while the page is open joins the grid the next time
  // this runs.
  _effects = GetArchitecture().GetModel<BlockEffectModule>().gotEffects();
  TesselFramework::UGridListView* list = effectScroll_ListView.get();
  if (!list) return;
  list->SetCellRenderAction(
      [this](engine::RectTransform* obj, int32_t index) { OnEffectCellRender(obj, index); });
  list->SetDataCount(static_cast<int32_t>(_effects.size()));
}

void GameThemePanel::OnEffectCellRender(engine::RectTransform* obj, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_effects.size())) return;
  if (EffectGroupItem* item = obj ? obj->GetComponent<EffectGroupItem>() : nullptr) {
    obj->gameObject()->set_name("effect_" + std::to_string(index));
    item->Init(index, _effects[index]);
  }
}

// One mark is shared by the whole grid and is moved by making it a child of the chosen cell, which
// also lets it scroll along. If the grid has no cell for the index, the mark stays where it was.
void GameThemePanel::MoveEffectMark(int32_t index) {
  TesselFramework::UGridListView* list = effectScroll_ListView.get();
  engine::RectTransform* mark = effectGroupSelectIcon.get();
  if (!list || !mark) return;
  engine::RectTransform* cell = list->GetCellFromIndex(index);
  if (!cell) return;
  // The false keeps the mark's local placement instead of its place on screen; the zero position
  // then puts it on the cell's origin.
  mark->SetParent(cell, false);
  mark->set_localPosition({0, 0, 0});
  mark->gameObject()->SetActive(true);
}

void GameThemePanel::ClickEffectItem(int32_t index) {
  TesselFramework::UGridListView* list = effectScroll_ListView.get();
  engine::RectTransform* cell = list ? list->GetCellFromIndex(index) : nullptr;
  EffectGroupItem* item = cell ? cell->GetComponent<EffectGroupItem>() : nullptr;
  if (!item) return;
  // Setting the property is also what saves the choice: BlockEffectModule listens to it and writes
  // the player record. The id comes from the cell itself, so without a cell nothing is worn or
  // marked.
  GetArchitecture().GetModel<BlockEffectModule>().curEffectId.set_Value(
      static_cast<int32_t>(item->propEnum));
  MoveEffectMark(index);
}

// Compares ids and passes on the position: if the worn id is third in _effects, MoveEffectMark
// gets 2. With no match the mark is not touched.
void GameThemePanel::RefreshEffectSelect() {
  const int32_t current = GetArchitecture().GetModel<BlockEffectModule>().curEffectId.Value();
  for (size_t i = 0; i < _effects.size(); ++i)
    if (static_cast<int32_t>(_effects[i]) == current) MoveEffectMark(static_cast<int32_t>(i));
}

// --- Events --------------------------------------------------------------------------------------

void GameThemePanel::HandleEvent(int32_t id, TesselFramework::EventArgs& args) {
  switch (static_cast<EventID>(id)) {
    // A skin can be shown on either skin tab, so both sets of cells are refreshed, hidden tab
    // included. Items that no longer resolve are skipped.
    case EventID::OnBlockSkinChange:
      for (const auto& item : m_BlockSkinItems)
        if (BlockSkinItem* cell = item.get()) cell->RefreshSelect();
      for (const auto& item : m_ActivitySkinItems)
        if (ActivitySkinItem* cell = item.get()) cell->RefreshUI();
      break;
    case EventID::OnThemeItemClick: {
      // Stays null when the event carries no cell or another type, and SetSelectCell then removes
      // the mark.
      BgSelectCell* cell = nullptr;
      if (!args.empty())
        if (const auto* ref = std::any_cast<engine::Ref<BgSelectCell>>(&args[0])) cell = ref->get();
      SetSelectCell(cell);
      break;
    }
    case EventID::OnStickersRefresh:
      RefreshSticker();
      break;
    case EventID::OnClickEffectGroupItem:
      // The argument must be exactly an int32_t holding the position in the effect grid; any other
      // type is ignored.
      if (!args.empty())
        if (const auto* index = std::any_cast<int32_t>(&args[0])) ClickEffectItem(*index);
      break;
    default:
      break;
  }
}

}  // namespace MainGame
