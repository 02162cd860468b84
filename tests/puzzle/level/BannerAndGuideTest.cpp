// The level title banner with its skip, and the one-time dictionary guide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/panels/BackMgr.h"
#include "puzzle/level/LevelShow.h"
#include "puzzle/level/MainGameDicGuide.h"
#include "services/EventReportMgr.h"
#include "tests/puzzle/level/LevelFixture.h"

namespace puzzletest {
namespace {

// Covers the title banner and the dictionary guide, each on a small hand-built object tree. The
// banner tests start a level, show the banner and count its end callback and skip events. The
// guide tests lend the guide a line object and watch the shared back-key pause and the line's
// parent. Both rely on the host and progress from the level fixture, which must be set before the
// component reads them.
class BannerTest : public LevelFixture {
 protected:
  BannerTest() {
    level->texts["level_text"] = "Level";
    engine::GameObject* root = Make("LevelShow", {1080, 1920});
    root->AddComponent<engine::CanvasGroup>();
    engine::GameObject* contents = Make("Contents", {1080, 600}, root->transform());
    engine::GameObject* tips = Make("+tipGroup", {1080, 600}, contents->transform());
    tips->AddComponent<engine::CanvasGroup>();
    engine::GameObject* normal = Make("+normalNew", {1080, 600}, tips->transform());
    MakeText("+levelNew", {800, 100}, "", 60, normal->transform());
    MakeText("+contentNew", {800, 100}, "", 40, normal->transform());
    // Added after its children exist, since its text fields are not assigned here and are used
    // directly by the tests.
    banner = root->AddComponent<UI::LevelShow>();
  }
  UI::LevelShow* banner = nullptr;
};

TEST_F(BannerTest, TheBannerNamesTheLevelAndItsTitle) {
  Start({"CAT"}, {"CAT"}, 12);
  Progress().topic = "the BIG cat";
  EXPECT_EQ(UI::LevelShow::GetLevel(), "LEVEL 12");
  // Only the first letter stays a capital: "the BIG cat" becomes "The big cat". The level word is
  // put in capitals, "Level" to "LEVEL 12".
  EXPECT_EQ(UI::LevelShow::GetContent(), "The big cat");
  banner->StartLevelShow();
  EXPECT_EQ(banner->levelNew->text(), "LEVEL 12");
  EXPECT_EQ(banner->contentNew->text(), "The big cat");
}

TEST_F(BannerTest, ASkipCountsOnceAndOnlyUntilTheBannerStartsToLeave) {
  Start({"CAT"}, {"CAT"}, 12);
  std::vector<std::string> events;
  // The lambda refers to the local events list, so the previous reporter is put back before the
  // test ends; otherwise later reports would reach a dead list.
  auto previous = MainGame::EventReportMgr::SetReporter([&](const auto& r) {
    if (r.eventName == "start_game_skip") events.push_back(r.eventName);
  });
  int ends = 0;
  banner->levelShowEnd = [&] { ++ends; };
  banner->StartLevelShow();
  // One second in, before the banner starts to leave at 1.8 s, so the first skip counts. The
  // second finds nothing left to skip.
  Frames(60);
  banner->Skip();
  banner->Skip();
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(ends, 1);
  Frames(120);
  EXPECT_EQ(ends, 1);  // the stopped banner does not leave again

  banner->StartLevelShow();
  Frames(115);  // past 1.8 s: leaving
  // 115 frames are about 1.92 s. The end callback has already fired from the banner's own leaving,
  // so the skip that follows adds neither an event nor an end.
  EXPECT_EQ(ends, 2);
  banner->Skip();
  MainGame::EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(ends, 2);
}

class DicGuideTest : public LevelFixture {
 protected:
  DicGuideTest() {
    engine::GameObject* root = Make("DicGuide", {1080, 1920});
    engine::GameObject* content = Make("+content", {1080, 1920}, root->transform());
    Make("+dicGuidemask", {1080, 1920}, content->transform())->AddComponent<engine::Button>();
    Make("+dicGuidHand", {100, 100}, content->transform());
    engine::GameObject* toast = Make("Toast", {600, 200}, content->transform());
    MakeText("+dicGuideDesc", {600, 200}, "", 40, toast->transform());
    // The content starts hidden, so the guide is not showing until a test starts it.
    content->SetActive(false);
    guide = root->AddComponent<UI::MainGameDicGuide>();
    line = Make("Line", {300, 80});
    // BackMgr is one shared object, so the pause is cleared here and in the destructor; a value
    // left by one test would change the next.
    TesselFramework::BackMgr::S().isPause = false;
  }
  ~DicGuideTest() override { TesselFramework::BackMgr::S().isPause = false; }
  UI::MainGameDicGuide* guide = nullptr;
  engine::GameObject* line = nullptr;
};

TEST_F(DicGuideTest, TheGuideHoldsTheBackKeyWhileItShowsAndGivesBackOnlyItsOwnPause) {
  auto& back = TesselFramework::BackMgr::S();
  engine::Transform* parent = line->transform()->parent();
  guide->StartDicGuide(line->transform(), {10, 20, 0});
  EXPECT_TRUE(guide->showing());
  EXPECT_TRUE(back.isPause);
  EXPECT_EQ(guide->dicGuideDesc->text(), "view_explanation");
  // While the guide shows, the line is moved to another parent, and finishing must return it to
  // the one it came from.
  EXPECT_NE(line->transform()->parent(), parent);
  guide->DicGuideFinish();
  EXPECT_FALSE(back.isPause);
  EXPECT_EQ(line->transform()->parent(), parent);

  // Another panel holds the back key: the guide leaves that pause in place, before and after.
  back.isPause = true;
  // Finishing a guide that is not showing must leave the pause alone. The round after it starts
  // with the pause already set, so the guide has none of its own to give back.
  guide->DicGuideFinish();
  EXPECT_TRUE(back.isPause);
  guide->StartDicGuide(line->transform(), {});
  guide->DicGuideFinish();
  EXPECT_TRUE(back.isPause);
}

TEST_F(DicGuideTest, TheGuideIsOfferedOnceEvenWithNoWordFoundYet) {
  // Clears its flag when the guide uses up the offer, which lets the test see that happen and set
  // the flag again.
  struct NewDictionaryHost : RecordingLevelHost {
    bool fresh = true;
    bool IsNewDictionaryFunction() const override { return fresh; }
    void RemoveDictionaryNewState() override { fresh = false; }
  };
  auto host2 = std::make_shared<NewDictionaryHost>();
  level = host2;
  // Wired before Start and before the first offer, so the guide asks this host and not the
  // fixture's.
  base::Service<UI::LevelPlayHost>::Wire(level);
  Start({"CAT"}, {"CAT"});
  int lookups = 0;
  auto find = [&](const std::string&) -> std::optional<UI::MainGameDicGuide::WordLineTarget> {
    ++lookups;
    return UI::MainGameDicGuide::WordLineTarget{line->transform(), {}};
  };
  // With no word found there is nothing to point at, yet the offer is spent: the guide stays
  // hidden and the flag is cleared.
  guide->TryShowDicGuide(find);
  EXPECT_FALSE(guide->showing());
  EXPECT_FALSE(host2->fresh);
  Progress().findWords = {"CAT"};
  guide->TryShowDicGuide(find);
  EXPECT_FALSE(guide->showing());
  // The lookup is not even tried once the offer is spent, though CAT is now found.
  EXPECT_EQ(lookups, 0);
  // Offered while a word is found: it points at that word's line.
  host2->fresh = true;
  guide->TryShowDicGuide(find);
  EXPECT_TRUE(guide->showing());
  EXPECT_EQ(lookups, 1);
}

}  // namespace
}  // namespace puzzletest
