// The special-topic lists and the past-level browser as a player sees them, headless on the
// game's templates: the new list's cards (kept across refreshes, surplus hidden), a paid and a
// free unlock, the older list's three card kinds, and the browser's chapters over a fixture
// level list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "home/topics/LevelSelectItems.h"
#include "home/topics/LevelSelectPanel.h"
#include "home/topics/LevelThemeItems.h"
#include "home/topics/LevelThemeNewItem.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "home/topics/LevelThemePanel.h"
#include "playerdata/PropMgr.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

LevelThemeConfig TopicListRow(int32_t id, int32_t needCoin) {
  LevelThemeConfig row;
  row.id = id;
  row.levelNums = 6;
  row.category = "Topic " + std::to_string(id);
  row.needCoin = needCoin;
  return row;
}

class TopicListsTest : public HomeFixture {
 protected:
  TopicListsTest() {
    previousReporter_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { events_.push_back(r.eventName); });
    // Too few coins are reported through the analytics event table.
    EventReportMgr::S().SetEventTable(
        [](std::string_view name) -> std::optional<EventReportMgr::EventRoute> {
          if (name != "insufficient_coin") return std::nullopt;
          EventReportMgr::EventRoute route;
          route.platform = {1};
          return route;
        });
    LevelConfigMgr::S().SetThemeLevelConfigs(
        {TopicListRow(1, 0), TopicListRow(2, -5), TopicListRow(3, 300), TopicListRow(4, 300)});
  }
  ~TopicListsTest() override {
    EventReportMgr::SetReporter(previousReporter_);
    EventReportMgr::S().SetEventTable({});
    LevelConfigMgr::S().SetThemeLevelConfigs({});
    GameProgressMgr::S().realLevelInfoList.clear();
  }

  ThemeSaveData& record() { return *SaveDataMgr::S().GetThemeLevelData(); }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), name));
  }

  std::vector<std::string> events_;
  EventReportMgr::Reporter previousReporter_;
};

TEST_F(TopicListsTest, TheNewListUnlocksForCoinsOrFreeAndKeepsItsCardsAcrossRefreshes) {
  props().AddProp({PropItem(PropEnum::Coin, 300)}, false);
  Frames(2);
  mgr().OpenPanel<LevelThemeNewPanel>();
  Frames(2);
  LevelThemeNewPanel* list = mgr().FindPanel<LevelThemeNewPanel>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items().size(), 4u);
  LevelThemeNewItem* free = list->items()[1].get();
  LevelThemeNewItem* paid = list->items()[2].get();
  EXPECT_EQ(free->progress->text(), "0/6");
  EXPECT_EQ(free->level(), 1);

  free->ItemClick();  // needCoin -5: free, no purchase event
  EXPECT_TRUE(record().IsThemeUnlocked(2));
  EXPECT_EQ(Count("buy_block_theme_topic"), 0);
  paid->ItemClick();  // exactly the price
  EXPECT_TRUE(record().IsThemeUnlocked(3));
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 0);
  EXPECT_EQ(Count("buy_block_theme_topic"), 1);
  list->items()[3]->ItemClick();  // too few coins now
  EXPECT_FALSE(record().IsThemeUnlocked(4));
  EXPECT_EQ(Count("insufficient_coin"), 1);

  // A finished card does nothing.
  record().AddFinishedTheme(3);
  paid->ItemClick();
  EXPECT_EQ(mgr().FindPanel<LevelThemeNewPanel>(), list);

  // Fewer rows (another language): the surplus cards are hidden, not destroyed.
  LevelConfigMgr::S().SetThemeLevelConfigs({TopicListRow(1, 0), TopicListRow(2, 0)});
  list->RefreshPanel();
  ASSERT_EQ(list->items().size(), 4u);
  EXPECT_TRUE(list->items()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(list->items()[2]->gameObject()->activeSelf());
  EXPECT_FALSE(list->items()[3]->gameObject()->activeSelf());
  // The bar counts the record's finished topics (topic 3) over the rows shown.
  EXPECT_EQ(list->progressContent->text(), "1/2");
}

TEST_F(TopicListsTest, TheOlderListBuildsOneCardKindPerStateAndMarksAFreeTopic) {
  record().AddUnlockedTheme(1);
  record().AddUnlockedTheme(4);
  record().AddFinishedTheme(4);
  Frames(2);
  mgr().OpenPanel<LevelThemePanel>();
  Frames(2);
  LevelThemePanel* list = mgr().FindPanel<LevelThemePanel>();
  ASSERT_NE(list, nullptr);
  const std::vector<LevelThemeItem*> cards = list->Items();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_NE(dynamic_cast<LevelThemeItemUnlocked*>(cards[0]), nullptr);
  auto* free = dynamic_cast<LevelThemeItemLocked*>(cards[1]);
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(free->Free->activeSelf());
  EXPECT_FALSE(free->Coin->activeSelf());
  EXPECT_NE(dynamic_cast<LevelThemeItemComplete*>(cards[3]), nullptr);
  EXPECT_EQ(dynamic_cast<LevelThemeItemUnlocked*>(cards[0])->ProgressText->text(), "(0/6)");

  // The free unlock: a second tap during the lock's animation is ignored; then the list
  // rebuilds with the topic unlocked, and no purchase is reported.
  free->OnClickUnlock();
  free->OnClickUnlock();
  EXPECT_TRUE(free->inUnlockAnimation());
  Frames(40);
  EXPECT_TRUE(record().IsThemeUnlocked(2));
  EXPECT_NE(dynamic_cast<LevelThemeItemUnlocked*>(list->Items()[1]), nullptr);
  EXPECT_EQ(Count("buy_block_theme_topic"), 0);
}

TEST_F(TopicListsTest, TheBrowserBuildsChaptersOverTheListAndOpensTheCurrentOne) {
  for (int32_t i = 1; i <= 120; ++i) {
    Model::LevelInfo info;
    info.levelNumber = i;
    info.title = "Title " + std::to_string(i);
    GameProgressMgr::S().realLevelInfoList.push_back(info);
  }
  SaveDataMgr::S().GetLevelData().unlockLevel = 26;
  Frames(2);
  mgr().OpenPanel(TesselFramework::UIID::LevelSelectPanel);
  Frames(10);
  auto* browser = mgr().FindPanel<LevelSelectPanel>();
  ASSERT_NE(browser, nullptr);
  ASSERT_EQ(browser->chapters().size(), 4u);
  ChapterItem* second = browser->chapters()[1].get();
  EXPECT_EQ(browser->chapters()[0]->chapterState(), 2);
  EXPECT_TRUE(second->isOpen());
  EXPECT_EQ(browser->chapters()[2]->chapterState(), 0);
  EXPECT_EQ(browser->chapters()[3]->endLevel(), 120);
  EXPECT_EQ(browser->chapters()[2]->medalLength(), 10);
  ASSERT_EQ(second->medals().size(), 5u);
  EXPECT_EQ(second->medals()[0]->medalState(), 1);
  EXPECT_TRUE(second->medals()[0]->isSelected());
  EXPECT_EQ(second->medals()[1]->medalState(), 0);
  ASSERT_EQ(second->levels().size(), 5u);
  LevelSelectLevelItem* locked = second->levels()[1].get();
  EXPECT_EQ(locked->level, 27);
  EXPECT_EQ(locked->levelState(), 0);
  EXPECT_EQ(second->levels()[0]->levelText->text(), "Title 26");

  // A locked level only reports its tap.
  locked->OnBtnClick();
  EXPECT_EQ(Count("past_level_click"), 1);
  EXPECT_EQ(mgr().FindPanel<LevelSelectPanel>(), browser);
}

}  // namespace
}  // namespace MainGame::testing
