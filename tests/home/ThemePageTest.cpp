// The theme page and its pieces: the tile-skin table behind GameUtility, the word-find effect
// model, the page's rules (cells, tabs, widths), the skin cells' buying and wearing, the tabs a
// player sees and the sticker tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Service.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/game/GameBoardHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "home/themes/BgSelectCell.h"
#include "home/themes/BlockEffectModule.h"
#include "home/themes/GameThemePanel.h"
#include "home/themes/SkinCells.h"
#include "home/themes/SkinsSystem.h"
#include "home/themes/StickerTipDialogPanel.h"
#include "home/themes/ThemePageHost.h"
#include "home/themes/ThemePageRules.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// What the page asks of the daily tasks and the features it points to.
class RecordingThemePageHost : public ThemePageHost {
 public:
  // The tests set these two flags to choose what the page is told. The page also clears
  // firstUnlock through the host, so it can be read back to see whether that happened.
  bool firstUnlock = false;
  bool starPanel = false;
  // One word per feature opened, in the order of the calls. An empty list proves that the page
  // pointed nowhere.
  std::vector<std::string> calls;
  bool DailyTaskFirstUnlock() const override { return firstUnlock; }
  void ClearDailyTaskFirstUnlock() override { firstUnlock = false; }
  bool HasDailyTaskStarPanel() const override { return starPanel; }
  void OpenDailyTaskStarPanel() override { calls.push_back("star"); }
  void QueueWordPassSkinDialog() override { calls.push_back("wordpass"); }
  void OpenHiddenBlockGuide() override { calls.push_back("temple"); }
};

// The reward dialog the purchase opens, recorded.
class RecordingPanels : public FlowStandIns {
 public:
  // The items of a reward dialog together with the source number it was opened with. Recording
  // them means that no real dialog opens over the page during a purchase.
  std::vector<std::pair<std::vector<PropItem>, int32_t>> rewards;
  void OpenRewardCommonDialog(const std::vector<PropItem>& items, int32_t from, bool) override {
    rewards.emplace_back(items, from);
  }
};

// The scoped services are members, so they are in place before the constructor body runs and stay
// until after the destructor body. Both bodies can therefore reset the architecture and the
// managers while the services are still there.
class ThemePageTest : public HomeFixture {
 protected:
  ThemePageTest() {
    // Systems and models are built anew for each test, so none carries over the values of the test
    // before.
    PlayerArchitecture::ResetInterface();
    // The reporter captures this and writes to reports_, so the previous one is kept here and put
    // back in the destructor, before reports_ is destroyed.
    previousReporter_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { reports_.push_back(r); });
    // The page shows and marks themes, so the theme manager has to be started before a test opens
    // it.
    ThemeMgr::S().InitNow();
    // The tap on a price is reported through the analytics event table.
    EventReportMgr::S().SetEventTable(
        [](std::string_view name) -> std::optional<EventReportMgr::EventRoute> {
          // Just the tap on a price gets a route through this table. Other names have none, yet
          // the events the tests look for, such as buy_block_theme, still reach the reporter.
          if (name != "click_buy_block_theme") return std::nullopt;
          EventReportMgr::EventRoute route;
          route.platform = {1};
          return route;
        });
  }
  // The body runs before any member is destroyed, so nothing global still points into this fixture
  // when its members go.
  ~ThemePageTest() override {
    EventReportMgr::SetReporter(previousReporter_);
    EventReportMgr::S().SetEventTable({});
    PlayerArchitecture::ResetInterface();
  }

  GameData& data() { return SaveDataMgr::S().GetGameData(); }
  int Stickers() { return PropMgr::S().GetPropCount(PropEnum::Sticker); }

  // Record and host flags must be set before this call, since the page picks its tabs and its
  // first tab while opening. The result is null if the page did not open, hence the ASSERT_NE in
  // the tests.
  GameThemePanel* OpenPage() {
    Frames(2);  // the panel root is laid out, so the lists can measure their views
    // With from = 1 the page counts as opened from home, which decides what closing it does.
    mgr().OpenPanel<GameThemePanel>(ThemePageArgs{.from = 1});
    Frames(6);
    return mgr().FindPanel<GameThemePanel>();
  }
  template <class Cell>
  std::vector<Cell*> Cells(GameThemePanel* page) {
    // A snapshot of the cells at this moment. After a change of tab it has to be taken again, once
    // frames have run to build the new cells.
    std::vector<Cell*> shown;
    for (Cell* cell : page->gameObject()->GetComponentsInChildren<Cell>(false))
      shown.push_back(cell);
    return shown;
  }
  // Looks a cell up by the skin it shows now, not by its position. The answer is null when no cell
  // in the list shows that id.
  BlockSkinItem* SkinCell(GameThemePanel* page, int32_t id) {
    for (BlockSkinItem* cell : Cells<BlockSkinItem>(page))
      if (cell->m_Id == id) return cell;
    return nullptr;
  }
  // Turns each report of the given name into one string, so {id: 1} becomes "id=1;". Comparing the
  // whole vector then checks the values and also that the event was sent no more often than
  // expected.
  std::vector<std::string> Reported(const std::string& name) {
    std::vector<std::string> values;
    for (const auto& r : reports_)
      if (r.eventName == name) {
        std::string all;
        for (const auto& [k, v] : r.params)
          all += k + "=" + v + ";";
        values.push_back(all);
      }
    return values;
  }

  // These two must stay above the scoped services below. Members are initialised in the order they
  // are declared, and page_ and panels_ copy these pointers; declared later, they would not exist
  // yet.
  std::shared_ptr<RecordingThemePageHost> pageHost = std::make_shared<RecordingThemePageHost>();
  std::shared_ptr<RecordingPanels> panels = std::make_shared<RecordingPanels>();
  std::vector<EventReportMgr::Report> reports_;

 private:
  base::ScopedService<SkinsHost> skins_{std::make_shared<ArchitectureSkins>()};
  base::ScopedService<UI::Board::BoardHost> board_{std::make_shared<GameBoardHost>()};
  base::ScopedService<ThemePageHost> page_{pageHost};
  base::ScopedService<FlowPanels> panels_{panels};
  EventReportMgr::Reporter previousReporter_;
};

// --- the lookups ---------------------------------------------------------------------------------

TEST_F(ThemePageTest, SkinLookupsAnswerTheTableAndTheDefaultsForAMissingRow) {
  SkinsSystem& skins = PlayerArchitecture::Interface().GetSystem<SkinsSystem>();
  // Skin 99 has no row, so these answers are the defaults: a name made from the id, no icon, white
  // text, a centred pivot, no offset and a price of 0.
  EXPECT_EQ(skins.GetSkinsName(99), "no_99");
  EXPECT_EQ(skins.GetSkinsIcon(99), "");
  EXPECT_EQ(skins.GetSkinsTextColor(99), engine::Color::white());
  EXPECT_EQ(skins.GetSkinsPivot(99), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(skins.GetSkinsOffset(99), (engine::Vector2{0, 0}));
  EXPECT_EQ(skins.GetStickerPrice(99), 0);
  // Price 30 is what the purchase test rests on, with 29 stickers falling one short.
  EXPECT_EQ(skins.GetStickerPrice(1), 30);
  // Through the game's helpers: a negative id is the classic skin, whose letter sits at
  // (0, -12) whatever its row says.
  EXPECT_EQ(GameUtility::GetSkinName(-3), GameUtility::GetSkinName(0));
  EXPECT_EQ(GameUtility::GetSkinName(0), "Classic");
  EXPECT_EQ(GameUtility::GetBlockWordLocalPos(0), (engine::Vector2{0, -12}));
  // A negative id is treated as the classic skin, which costs nothing.
  EXPECT_EQ(GameUtility::GetBuyBlockSkinCostSticker(-1), 0);
}

TEST_F(ThemePageTest, OnlyAWordFindEffectIsSavedAndTheOwnedEffectsFollowTheInventory) {
  BlockEffectModule& effects = PlayerArchitecture::Interface().GetModel<BlockEffectModule>();
  EXPECT_EQ(effects.curEffectId.Value(), 43);  // a new record wears the default effect
  EXPECT_EQ(effects.gotEffects(), std::vector<PropEnum>{PropEnum::DefaultEffect});

  // Setting the observable value is enough to save it: the model writes it to the game data
  // itself.
  effects.curEffectId.set_Value(44);
  EXPECT_EQ(data().curBlockEffectId, 44);
  base::ScopedLogCapture capture;
  // An item that is no effect is refused for the record but not for the value: the saved id stays
  // 44 while curEffectId already reads 1. Code that needs the saved effect must not take it from
  // the observable.
  effects.curEffectId.set_Value(static_cast<int32_t>(PropEnum::Coin));
  EXPECT_TRUE(capture.Contains("词块特效设置 道具类型错误")) << capture.Text();
  EXPECT_EQ(data().curBlockEffectId, 44);
  EXPECT_EQ(effects.curEffectId.Value(), 1);

  // The list of owned effects follows the inventory without a reset of the model, and the default
  // effect stays in front.
  PropMgr::S().AddProp(PropEnum::SnowEffect, 1, false);
  EXPECT_EQ(effects.gotEffects(),
            (std::vector<PropEnum>{PropEnum::DefaultEffect, PropEnum::SnowEffect}));
}

// --- the rules -----------------------------------------------------------------------------------

TEST(ThemePageRulesTest, BackgroundCellsTabsAndSkinLists) {
  auto theme = [](int id, int unlock) {
    ThemeConfig t;
    t.id = id;
    t.unlock = unlock;
    return t;
  };
  // The input is the theme's unlock level, the player's level, the gap to the theme before, and
  // whether levels are shown one lower. A fill without a value means that the cell has no progress
  // bar.
  struct Case {
    int unlock, unlockLevel, need;
    bool showMinusOne, unlocked;
    int shown;
    std::optional<float> fill;
  };
  // The fill is the part of the gap already covered. For unlock 50 at level 49 with a gap of 10,
  // one level is missing, so 9 of 10 gives 0.9. For unlock 60, 11 levels are missing, more than
  // the gap, so its stretch has not begun and there is no bar.
  const Case cases[] = {
      {50, 49, 10, false, false, 50, 0.9f},          // the next theme to unlock
      {50, 49, 10, true, false, 49, 0.9f},           // shown one lower
      {60, 49, 10, false, false, 60, std::nullopt},  // the one before is still locked
      {49, 49, 10, false, true, 0, std::nullopt},    // unlocks at its level
      {0, 1, 0, false, true, 0, std::nullopt},       // a reward theme
  };
  for (const Case& c : cases) {
    const auto state =
        ThemePageRules::BgCell(theme(5, c.unlock), c.unlockLevel, c.need, c.showMinusOne);
    EXPECT_EQ(state.unlocked, c.unlocked) << c.unlock;
    // An unlocked cell shows neither level nor progress, so the 0 and the empty fill in those rows
    // are fillers and are not compared.
    if (c.unlocked) continue;
    EXPECT_EQ(state.shownLevel, c.shown);
    // This must be an ASSERT: the fill is dereferenced just below, which would be undefined if the
    // state had none.
    ASSERT_EQ(state.progress.has_value(), c.fill.has_value()) << c.unlock;
    if (c.fill) {
      EXPECT_FLOAT_EQ(*state.progress, *c.fill);
    }
  }

  // Skin ids have a gap after 10. Up to there index and id agree; from index 11 on the id is 9
  // higher, so 11 gives 20 and 22 gives 31.
  EXPECT_EQ(ThemePageRules::BlockSkinIdOfIndex(10), 10);
  EXPECT_EQ(ThemePageRules::BlockSkinIdOfIndex(11), 20);
  EXPECT_EQ(ThemePageRules::BlockSkinIdOfIndex(22), 31);
  // Four tabs of 244.5 take 978 of the 1080, so a tab is narrower than a plain quarter, 270.
  EXPECT_FLOAT_EQ(ThemePageRules::TabWidth(1080, 4), 244.5f);

  // Won skins come first, then those of the running features, without repeats: 36 is both won and
  // offered here and is listed once. With no feature running, the won skins stand alone in the
  // order given.
  ThemePageRules::ActivityFeatures features;
  features.searchGame = true;
  features.hangman = true;
  EXPECT_EQ(ThemePageRules::ActivitySkins({36}, features), (std::vector<int32_t>{36, 37, 18, 34}));
  EXPECT_EQ(ThemePageRules::ActivitySkins({33, 36}, {}), (std::vector<int32_t>{33, 36}));
  // searchGame and hangman are still on from above, so this case has all five features running and
  // nothing won.
  features.wordPass = true;
  features.hiddenTemple = true;
  features.christmas = true;
  EXPECT_EQ(ThemePageRules::ActivitySkins({}, features),
            (std::vector<int32_t>{36, 37, 35, 18, 34, 33, 32}));
}

// --- the page ------------------------------------------------------------------------------------

TEST_F(ThemePageTest, WithoutDailyTasksAndTopicsThePageHasThreeTabsAndOpensOnBackgrounds) {
  // Set before opening, because the page clears it while it opens.
  data().hasNewActivityBlockSkin = true;
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->currentTab(), GameThemePanel::Tab::Backgrounds);
  EXPECT_TRUE(page->bgBtn_Button->gameObject()->activeSelf());
  EXPECT_FALSE(page->blockSkinBtn_Button->gameObject()->activeSelf());
  EXPECT_TRUE(page->activitySkinBtn_Button->gameObject()->activeSelf());
  EXPECT_TRUE(page->effectBtn_Button->gameObject()->activeSelf());
  EXPECT_FALSE(data().hasNewActivityBlockSkin);  // the activity tab was selected once
  // The sticker counter belongs to the block skin tab, which this player does not have.
  EXPECT_FALSE(page->skinCost->gameObject()->activeSelf());
  // The background list: the live themes and the "more to come" cell.
  EXPECT_FALSE(Cells<BgSelectCell>(page).empty());
  // One effect owned: its tab shows the tip.
  page->OnEffectToggle();
  // With just the default effect owned there is nothing to choose from, so the tip explains the
  // single cell. Its text is compared with the language table, so a new wording does not break the
  // test.
  EXPECT_TRUE(page->topTip->activeSelf());
  EXPECT_EQ(page->tipText->text(),
            TesselFramework::I18NMgr::S().GetCurrentLanguageStr("none_effect"));
  EXPECT_EQ(Cells<EffectGroupItem>(page).size(), 1u);

  // Opened from home: closing it opens the home screen again.
  page->CloseSelfPanel();
  // Closing the page and opening the home screen take some frames, so the panel is looked for
  // after them.
  Frames(3);
  EXPECT_NE(mgr().FindPanel<HomePanel>(), nullptr);
}

TEST_F(ThemePageTest, WithDailyTasksThePageHasFourTabsAndOpensOnTheSkinsWithoutTheirRedDot) {
  // Daily tasks decide whether the block skin tab exists, and the page reads this on opening; set
  // later, it would come too late.
  SaveDataMgr::S().GetDailyTaskData().Unlocked = true;
  pageHost->firstUnlock = true;
  data().gotActivityBlockSkins = {36};
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->currentTab(), GameThemePanel::Tab::BlockSkins);
  EXPECT_TRUE(page->blockSkinBtn_Button->gameObject()->activeSelf());
  // Opening on the skins counts as having seen them, so the page clears the flag through the host
  // and shows no red dot.
  EXPECT_FALSE(pageHost->firstUnlock);
  EXPECT_FALSE(page->BlockSkinRedPoint->activeSelf());
  EXPECT_TRUE(page->skinCost->gameObject()->activeSelf());
  EXPECT_EQ(Reported("enter_block_theme_page").size(), 1u);
  // Skin 36 is won: listed once in the activity tab.
  EXPECT_EQ(std::count(page->m_ActivityBlockSkins.begin(), page->m_ActivityBlockSkins.end(), 36),
            1);
}

TEST_F(ThemePageTest, BuyingASkinSpendsStickersAddsItShowsTheRewardAndDoesNotWearIt) {
  SaveDataMgr::S().GetDailyTaskData().Unlocked = true;
  // One sticker fewer than the price of skin 1, which is 30.
  PropMgr::S().AddProp(PropEnum::Sticker, 29, false);
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // This pointer is used for the whole test. That works because the page stays open under the
  // sticker tip and the list keeps its cell.
  BlockSkinItem* yarn = SkinCell(page, 1);
  ASSERT_NE(yarn, nullptr);
  EXPECT_TRUE(yarn->buyBtn->gameObject()->activeSelf());

  // 29 stickers: the sticker tip, nothing spent, the tap still reported.
  yarn->OnClickBuy();
  Frames(30);
  EXPECT_EQ(Stickers(), 29);
  EXPECT_NE(mgr().FindPanel<StickerTipDialogPanel>(), nullptr);
  EXPECT_EQ(Reported("click_buy_block_theme").size(), 1u);
  // The tip is closed, and given time to go, before the second try, so that the purchase starts
  // from the bare page.
  mgr().FindPanel<StickerTipDialogPanel>()->OnClickLater();
  Frames(30);

  // The 30th sticker makes the amount exactly the price, which is enough. The counter on the page
  // follows at once, with no frame in between.
  PropMgr::S().AddProp(PropEnum::Sticker, 1, true);
  EXPECT_EQ(page->stickersText->text(), "30");
  yarn->OnClickBuy();
  EXPECT_EQ(Stickers(), 0);
  EXPECT_EQ(page->stickersText->text(), "0");
  // The skin is owned as soon as the tap returns. The first try left no trace: there is one reward
  // dialog and one buy_block_theme report in total.
  EXPECT_EQ(data().gotBlockSkins, std::vector<int32_t>{1});
  ASSERT_EQ(panels->rewards.size(), 1u);
  EXPECT_EQ(panels->rewards[0].second, 3);
  EXPECT_EQ(Reported("buy_block_theme"), std::vector<std::string>{"id=1;"});
  EXPECT_FALSE(yarn->buyBtn->gameObject()->activeSelf());
  EXPECT_NE(data().blockSkinId, 1);

  // Worn only when tapped.
  yarn->OnClick();
  EXPECT_EQ(data().blockSkinId, 1);
  EXPECT_TRUE(yarn->equiped->activeSelf());
  EXPECT_EQ(Reported("equip_block_theme"), std::vector<std::string>{"id=1;"});
}

TEST_F(ThemePageTest, TheClassicSkinIsWornByATapAndALockedSkinDoesNothing) {
  SaveDataMgr::S().GetDailyTaskData().Unlocked = true;
  // The player starts with skin 1 on, so that tapping the classic skin is a real change and there
  // is a mark to take off another cell.
  data().blockSkinId = 1;
  data().gotBlockSkins = {1};
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Listening starts after the page is open, so just the changes caused by taps are counted.
  EventRecorder events;
  events.Listen({EventID::OnBlockSkinChange});
  // Skin 0 is not in gotBlockSkins, yet the tap puts it on: the classic skin needs no purchase.
  SkinCell(page, 0)->OnClick();
  EXPECT_EQ(data().blockSkinId, 0);
  EXPECT_EQ(Reported("equip_block_theme"), std::vector<std::string>{"id=0;"});
  EXPECT_EQ(events.ids().size(), 1u);
  EXPECT_FALSE(SkinCell(page, 1)->equiped->activeSelf());  // the page moved the mark

  // Skin 2 is not owned: a tap changes nothing.
  SkinCell(page, 2)->OnClick();
  EXPECT_EQ(data().blockSkinId, 0);
  EXPECT_EQ(events.ids().size(), 1u);
}

TEST_F(ThemePageTest, AWonEventSkinIsWornAndReportedAndALockedOneOnlyClicks) {
  data().gotActivityBlockSkins = {36};
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // The cells of the activity tab are built after the switch, hence the frames before they are
  // collected. Skin 36 is the one skin won and is the single cell listed.
  page->OnClickActivitySkinToggle();
  Frames(2);
  std::vector<ActivitySkinItem*> cells = Cells<ActivitySkinItem>(page);
  ASSERT_EQ(cells.size(), 1u);
  ActivitySkinItem* disco = cells[0];
  EXPECT_FALSE(disco->lockImg->activeSelf());
  disco->OnClick();
  EXPECT_EQ(data().blockSkinId, 36);
  // Event skins report under a name of their own, with the event the skin comes from and its
  // state, where shop skins send equip_block_theme with an id.
  EXPECT_EQ(Reported("theme_eventBlock_click"),
            std::vector<std::string>{"resource=search;block_status=1;"});

  // The same cell showing the hangman's skin 34, not won: nothing but the click sound.
  reports_.clear();
  // List cells are reused for other skins, so a refresh has to overwrite everything the skin
  // before left behind; here the lock must come back.
  disco->RefreshState(34);
  EXPECT_TRUE(disco->lockImg->activeSelf());
  disco->OnClick();
  EXPECT_EQ(data().blockSkinId, 36);
  EXPECT_TRUE(reports_.empty());
  EXPECT_TRUE(pageHost->calls.empty());
}

TEST_F(ThemePageTest, TheStickerTipGoesToTheStarTasksOnlyWhenTheGameHasThem) {
  SaveDataMgr::S().GetDailyTaskData().Unlocked = true;
  GameThemePanel* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->OnClickStickerBtn();
  // The tip appears with an animation, so frames are run before its buttons are used.
  Frames(30);  // past the pop
  StickerTipDialogPanel* tip = mgr().FindPanel<StickerTipDialogPanel>();
  ASSERT_NE(tip, nullptr);
  // No star-task screen yet: go acts as later, the page stays.
  tip->OnClickGo();
  Frames(30);
  EXPECT_EQ(mgr().FindPanel<StickerTipDialogPanel>(), nullptr);
  ASSERT_NE(mgr().FindPanel<GameThemePanel>(), nullptr);

  // The flag changes while the same page stays open, so the second tap has to ask the host again
  // instead of relying on an earlier answer.
  pageHost->starPanel = true;
  mgr().FindPanel<GameThemePanel>()->OnClickStickerBtn();
  Frames(30);
  mgr().FindPanel<StickerTipDialogPanel>()->OnClickGo();
  Frames(30);
  // A single call: the first try, without a star-task screen, did not reach the host. The page has
  // closed this time to make room for that screen.
  EXPECT_EQ(pageHost->calls, std::vector<std::string>{"star"});
  EXPECT_EQ(mgr().FindPanel<GameThemePanel>(), nullptr);
  EXPECT_EQ(mgr().FindPanel<HomePanel>(), nullptr);  // ClearFrom: the close opened nothing
}

}  // namespace
}  // namespace MainGame::testing
