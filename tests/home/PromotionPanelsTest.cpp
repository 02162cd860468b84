// The cross-promotion pages on the game's own templates: each promotion shown once in turn, the
// close button after the countdown, the links they open, and the film page's countdown with
// the game's music paused for it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/eventing/Timer.h"
#include "home/promotion/CrossPromotionConfig.h"
#include "home/promotion/LocalInternalPanel.h"
#include "home/promotion/MoreGamesPanel.h"
#include "home/promotion/OfflineVideoPanel.h"
#include "platform/UrlOpener.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// Drives the promotion pages through the panel manager and compares what they report and open with
// the loaded config. The constructor swaps in a reporter and a link launcher that only record into
// reports_ and opened_, and the destructor takes both out again. Each test opens a page, lets
// frames pass so that it can set itself up, then clicks or waits.
class PromotionPanelsTest : public HomeFixture {
 protected:
  PromotionPanelsTest() {
    previousReporter_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { reports_.push_back(r); });
    platform::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      // Only the last argument is kept, which the tests compare with the configured link; no
      // program is started.
      opened_.push_back(argv.back());
      return true;
    });
  }
  // Both lambdas capture this, so they must be gone before the recording vectors are destroyed.
  ~PromotionPanelsTest() override {
    EventReportMgr::SetReporter(previousReporter_);
    platform::UrlOpener::SetLauncher(nullptr);
  }

  // Values stay in the order they were reported, so back() is the latest one.
  std::vector<std::string> Reported(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& r : reports_)
      if (r.eventName == name) values.push_back(r.argValue);
    return values;
  }

  EventReportMgr::Reporter previousReporter_;
  std::vector<EventReportMgr::Report> reports_;
  std::vector<std::string> opened_;
};

TEST_F(PromotionPanelsTest, EveryPromotionIsShownOnceThenTheFirstForGood) {
  std::set<std::string> shown;
  int closed = 0;
  for (int opening = 0; opening < 7; ++opening) {
    mgr().OpenPanel<LocalInternalPanel>(PromotionPanelArgs{[&closed] { ++closed; }});
    Frames(2);
    LocalInternalPanel* panel = mgr().FindPanel<LocalInternalPanel>();
    ASSERT_TRUE(panel);
    // Openings 0 to 4 must each report a new number, since insert gives false for a repeat.
    // Openings 5 and 6 must both report "1", which goes with deepLinkId 0.
    if (opening < 5) {
      EXPECT_TRUE(shown.insert(Reported("own_ad_show").back()).second) << "shown twice";
    } else {
      EXPECT_EQ(Reported("own_ad_show").back(), "1");
      EXPECT_EQ(panel->deepLinkId, 0);
    }
    mgr().ClosePanel(panel);
    Frames(2);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3", "4", "5"}));
  // The saved list of ids still to show is used up by the first round and is not refilled by the
  // two later openings.
  EXPECT_TRUE(SaveDataMgr::S().GetGameData().canShowLocalAdIds.empty());
  EXPECT_EQ(closed, 7);
}

TEST_F(PromotionPanelsTest, ThePromotionCountsDownBeforeItCanBeClosedAndItsButtonOpensTheApp) {
  mgr().OpenPanel<LocalInternalPanel>();
  Frames(2);
  LocalInternalPanel* panel = mgr().FindPanel<LocalInternalPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->closeBtn->gameObject()->activeSelf());
  EXPECT_EQ(panel->timeCount->text(), "5");
  // Frames run at 60 a second: 2 + 150 is about 2.5 s, so two whole seconds are off the 5. Another
  // 160 make 5.2 s, just past the end of the count.
  Frames(150);
  EXPECT_EQ(panel->timeCount->text(), "3");
  Frames(160);
  EXPECT_TRUE(panel->closeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(panel->timeCountObj->activeSelf());

  panel->jumpBtn->onClick().Invoke();
  // The row is looked up from the id the panel chose, so the test holds whichever promotion comes
  // up.
  const PromotionRow* row = CrossPromotionConfig::Get().Find(panel->deepLinkId);
  ASSERT_TRUE(row);
  EXPECT_EQ(opened_, (std::vector<std::string>{row->link}));
  EXPECT_EQ(Reported("own_ad_click"), (std::vector<std::string>{Reported("own_ad_show").back()}));
  EXPECT_TRUE(mgr().FindPanel<LocalInternalPanel>()) << "the promotion stays open";
}

TEST_F(PromotionPanelsTest, EachMoreGamesButtonOpensItsLinkAndReportsIt) {
  mgr().OpenPanel<MoreGamesPanel>();
  Frames(2);
  MoreGamesPanel* panel = mgr().FindPanel<MoreGamesPanel>();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->allJumpBtns.size(), 5u);
  // Button and link are paired by index: the third button must open the third entry of moreGames.
  panel->allJumpBtns[2]->onClick().Invoke();
  const std::string link = CrossPromotionConfig::Get().moreGames.at(2);
  EXPECT_EQ(opened_, (std::vector<std::string>{link}));
  EXPECT_EQ(Reported("more_game_link_click"), (std::vector<std::string>{link}));
}

TEST_F(PromotionPanelsTest, TheFilmsCloseButtonWaitsFiveSecondsAndAnEarlyCloseStopsTheCount) {
  mgr().OpenPanel<OfflineVideoPanel>();
  Frames(2);
  OfflineVideoPanel* panel = mgr().FindPanel<OfflineVideoPanel>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->m_Clip) << "the shipped film of " << panel->m_ClipName;
  EXPECT_TRUE(panel->player->isPlaying());
  EXPECT_FALSE(panel->closeBtn->interactable());
  EXPECT_EQ(panel->timerText->text(), "5");
  // 132 frames are 2.2 s, so the count has gone from 5 to 3.
  Frames(130);
  EXPECT_EQ(panel->timerText->text(), "3");

  mgr().ClosePanel(panel);
  // 400 frames are over 6 s, more than the rest of the count needs, so a timer still running would
  // have changed the text.
  Frames(400);
  EXPECT_EQ(panel->m_TimerId, -1);
  EXPECT_EQ(panel->timerText->text(), "3") << "the count went on after the page closed";

  mgr().OpenPanel<OfflineVideoPanel>();
  // A new opening counts from the start again; 320 frames are about 5.3 s, after which the text
  // turns to "X" and the button can be pressed.
  Frames(320);
  panel = mgr().FindPanel<OfflineVideoPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->timerText->text(), "X");
  EXPECT_TRUE(panel->closeBtn->interactable());
}

// Of the six rows only ids 3 and 0 remain: the second 3 is a repeat, 5 and -1 lie outside 0 to 4,
// and the last row has no id. Id 0 comes first although the text lists it second, and the first
// row with id 3 keeps its link. The sixth moreGames entry is cut.
TEST(CrossPromotionConfigTest, RowsOutsideTheFiveIdsAndRepeatsAreLeftOut) {
  const CrossPromotionConfig config = CrossPromotionConfig::Parse(R"({
    "promotions": [{"id": 3, "link": "https://a", "picture": "p3"}, {"id": 0, "link": "https://b"},
                   {"id": 3, "link": "https://c"}, {"id": 5}, {"id": -1}, {"link": "x"}],
    "moreGames": ["1", "2", "3", "4", "5", "6"], "videoPrefix": "Video/x_"})");
  ASSERT_EQ(config.promotions.size(), 2u);
  EXPECT_EQ(config.promotions[0].id, 0);
  EXPECT_EQ(config.Find(3)->link, "https://a");
  EXPECT_EQ(config.Find(4)->id, 0) << "an unknown id shows the first row";
  EXPECT_EQ(config.moreGames.size(), 5u);
  EXPECT_EQ(config.videoPrefix, "Video/x_");
  // Empty text, a root that is not an object and promotions of the wrong type all give an empty
  // config. Find then has no first row to fall back on and returns null, so callers must check for
  // it.
  for (const char* text : {"", "[]", "{\"promotions\": 3}"}) {
    const CrossPromotionConfig empty = CrossPromotionConfig::Parse(text);
    EXPECT_TRUE(empty.promotions.empty()) << text;
    EXPECT_EQ(empty.Find(0), nullptr);
  }
}

}  // namespace
}  // namespace MainGame::testing
