// The panel manager: records and panel ids, sort indexes, masters and depend panels, the cache,
// the pass (order, canvases, visibility, open steps) and the failure paths.
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "engine/ui/Canvas.h"
#include "framework/eventing/EngineEventID.h"
#include "presentation/panels/UIRoot.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace paneltest {
namespace {

using State = PanelInfo::ePanelState;

class PanelManagerTest : public PanelFixture {
 protected:
  PanelInfo* Record(int32_t uiID) {
    auto info = mgr().GetPanelFromActive(uiID);
    return info.get();
  }
};

TEST_F(PanelManagerTest, OpenBindsAtOnceAndRunsTheOpenStepAtTheNextPass) {
  int callbacks = 0;
  AbstractPanel* a = mgr().OpenPanel(
      kA,
      [&](AbstractPanel* p) {
        ++callbacks;
        EXPECT_EQ(p, Panel(kA));
      },
      PanelArgs(std::string("hello")));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->uiID(), kA);
  EXPECT_GE(a->panelID(), 1);
  EXPECT_FALSE(a->gameObject()->activeSelf());  // waits for the pass
  EXPECT_TRUE(TakeLog().empty());
  Frame();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestA.Visible", "TestA.Open", "TestA.PanelOpen",
                                                 "TestA.Param"}));
  EXPECT_EQ(*Panel(kA)->lastArgs.Find<std::string>(), "hello");
  EXPECT_EQ(Record(kA)->state(), State::Interactive);
}

TEST_F(PanelManagerTest, SortIndexesComeFromTheirLayersAndStepBackOnlyForTheLastOne) {
  UIRoot* root = mgr().uiRoot();
  mgr().OpenPanel(kA);
  EXPECT_EQ(Record(kA)->sortIndex(), 20);
  mgr().OpenPanel(kB);
  EXPECT_EQ(Record(kB)->sortIndex(), 30);
  mgr().OpenTopPanel(kC);
  EXPECT_EQ(Record(kC)->sortIndex(), 10'000'010);
  mgr().OpenBottomPanel(kCached);
  EXPECT_EQ(Record(kCached)->sortIndex(), 0);
  // Closing the top-most Auto panel gives its index back; closing a lower one does not.
  mgr().ClosePanelAsUIID(kB);
  EXPECT_EQ(root->autoPanelOrder(), 20);
  mgr().OpenPanel(kB);
  EXPECT_EQ(Record(kB)->sortIndex(), 30);
  mgr().ClosePanelAsUIID(kA);
  EXPECT_EQ(root->autoPanelOrder(), 30);
  mgr().OpenPanel(kA);
  EXPECT_EQ(Record(kA)->sortIndex(), 40);
  root->ReleasePanelSortingOrder(25);
  EXPECT_EQ(root->autoPanelOrder(), 40);
  EXPECT_EQ(root->topPanelOrder(), 10'000'010);
}

TEST_F(PanelManagerTest, ReopeningASingletonRaisesItAndRunsItsOpenStepOnceWithTheNewArgs) {
  int calls = 0;
  AbstractPanel* first = mgr().OpenPanel(
      kA, [&](AbstractPanel*) { ++calls; }, PanelArgs(1));
  AbstractPanel* second = mgr().OpenPanel(
      kA, [&](AbstractPanel*) { ++calls; }, PanelArgs(2));
  EXPECT_EQ(first, second);
  EXPECT_EQ(mgr().activePanels().size(), 1u);
  EXPECT_EQ(Record(kA)->openInfoList().size(), 1u);
  EXPECT_EQ(Record(kA)->sortIndex(), 30);
  Frame();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Panel(kA)->openCount, 1);
  EXPECT_EQ(*Panel(kA)->lastArgs.Find<int>(), 2);
  // Opened again after its open step: raised above B, opened again (OnOpen stays once).
  mgr().OpenPanel(kB);
  mgr().OpenPanel(kA, {}, PanelArgs(3));
  TakeLog();
  Frame();
  EXPECT_EQ(Stack(), (std::vector<int32_t>{kB, kA}));
  EXPECT_EQ(Panel(kA)->openCount, 2);
}

TEST_F(PanelManagerTest, NonSingletonsGetANewInstanceEveryOpenAndTheCacheKeepsOne) {
  AbstractPanel* one = mgr().OpenPanel(kMulti);
  AbstractPanel* two = mgr().OpenPanel(kMulti);
  ASSERT_NE(one, two);
  EXPECT_EQ(two->panelID(), one->panelID() + 1);
  Frame();
  const int32_t secondId = two->panelID();
  mgr().ClosePanel(one);  // two of this id exist: destroyed
  mgr().ClosePanel(two);  // the last one: cached
  Frame();
  EXPECT_TRUE(mgr().activePanels().empty());
  ASSERT_EQ(mgr().cachedPanels().size(), 1u);
  EXPECT_EQ(mgr().cachedPanels()[0]->panelID(), secondId);
  EXPECT_EQ(mgr().cachedPanels()[0]->state(), State::UnVisible);
  // Reused without loading: same instance, same panel id.
  AbstractPanel* again = mgr().OpenPanel(kMulti);
  EXPECT_EQ(again, two);
  EXPECT_EQ(again->panelID(), secondId);
  EXPECT_TRUE(mgr().cachedPanels().empty());
}

TEST_F(PanelManagerTest, ACacheCountOfZeroDestroysAndTheShortCacheWidensItForAWhile) {
  engine::Ref<AbstractPanel> a = mgr().OpenPanel(kA);
  Frame();
  mgr().ClosePanel(a.get());
  Frame();
  EXPECT_FALSE(a);
  EXPECT_TRUE(mgr().cachedPanels().empty());

  mgr().ShortCachePanel(kA);
  EXPECT_EQ(UIDataTable::Get(kA)->cacheCount(), 1);
  a = mgr().OpenPanel(kA);
  Frame();
  mgr().ClosePanel(a.get());
  Frame();
  EXPECT_TRUE(a);
  EXPECT_EQ(mgr().cachedPanels().size(), 1u);
  mgr().UnShortCachePanel(kA, false);  // stays cached until reused
  EXPECT_EQ(mgr().cachedPanels().size(), 1u);
  mgr().ShortCachePanel(kA);
  mgr().UnShortCachePanel(kA, true);
  Frame();
  EXPECT_TRUE(mgr().cachedPanels().empty());
  EXPECT_FALSE(a);
}

TEST_F(PanelManagerTest, DependPanelsFollowTheirHighestMasterAndCloseInCascade) {
  AbstractPanel* m30 = nullptr;
  mgr().OpenPanel(kA);                           // 20: the depend panel's own claim
  m30 = mgr().OpenPanel(kB, {}, PanelArgs(30));  // 30
  AbstractPanel* m50 = mgr().OpenTopPanel(kC, {}, PanelArgs(50));
  Frame();
  mgr().OpenDependPanel(m30->panelID(), kA, {}, PanelArgs(std::string("from B")));
  EXPECT_EQ(Record(kA)->sortIndex(), 31);
  Frame();
  EXPECT_EQ(*Panel(kA)->lastArgs.Find<std::string>(), "from B");
  mgr().OpenDependPanel(m50->panelID(), kA, {}, PanelArgs(std::string("from C")));
  EXPECT_EQ(Record(kA)->sortIndex(), 10'000'011);
  Frame();
  EXPECT_EQ(*Panel(kA)->lastArgs.Find<std::string>(), "from C");
  // Closing it once withdraws its own claim and that of the master showing it (C).
  mgr().ClosePanelAsUIID(kA);
  ASSERT_NE(Record(kA), nullptr);
  EXPECT_EQ(Record(kA)->sortIndex(), 31);
  Frame();
  EXPECT_EQ(*Panel(kA)->lastArgs.Find<std::string>(), "from B");
  // Closing the last master closes the dependant in the same call, after the master's close.
  TakeLog();
  mgr().ClosePanel(m30);
  EXPECT_EQ(Record(kA), nullptr);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestB.Close", "TestA.Close"}));
}

// A panel class that names its UI id, as the game's classes do.
class DependA : public TestPanel {
 public:
  static constexpr int32_t kUIID = kA;
};

// A page opens a dependant by its class: at its panel's sort index plus the offset, with the
// class's argument, the callback once it is open, and it closes with the page's panel.
TEST_F(PanelManagerTest, APageOpensADependPanelByItsClass) {
  AbstractPanel* master = mgr().OpenPanel(kB);
  Frame();
  AbstractPanel* opened = nullptr;
  master->OpenDependPanel<DependA>(2, [&](AbstractPanel* p) { opened = p; });
  ASSERT_NE(Record(kA), nullptr);
  EXPECT_EQ(Record(kA)->sortIndex(), Record(kB)->sortIndex() + 2);
  Frame();
  EXPECT_EQ(opened, Panel(kA));
  mgr().ClosePanel(master);
  EXPECT_EQ(Record(kA), nullptr);
}

TEST_F(PanelManagerTest, TheSortGivesEachPanelABlockOfCanvasOrdersAboveTheOneBelow) {
  mgr().OpenPanel(kC);  // three canvases
  mgr().OpenPanel(kA);  // one
  Frame();
  auto canvases = Panel(kC)->gameObject()->GetComponentsInChildren<engine::Canvas>(true);
  ASSERT_EQ(canvases.size(), 3u);
  EXPECT_EQ(canvases[0]->sortingOrder(), 0);
  EXPECT_EQ(canvases[1]->sortingOrder(), 10);
  EXPECT_EQ(canvases[2]->sortingOrder(), 20);
  EXPECT_TRUE(canvases[2]->overrideSorting());
  EXPECT_EQ(Panel(kC)->maxSortingOrder(), 30);
  EXPECT_EQ(Panel(kA)->sortOrder(), 30);
  EXPECT_EQ(Panel(kA)->maxSortingOrder(), 40);
  EXPECT_EQ(Panel(kA)->transform()->GetSiblingIndex(), 1);
}

TEST_F(PanelManagerTest, HideMasksHideOrTakeInputFromThePanelsBelow) {
  struct Case {
    PanelHideMask bMask, cMask, top;
    State a, b, c;
  };
  const Case cases[] = {
      {PanelHideMask::Hide, PanelHideMask::None, PanelHideMask::None, State::UnVisible,
       State::Interactive, State::Interactive},
      {PanelHideMask::None, PanelHideMask::UnInteractive, PanelHideMask::None, State::OnlyVisible,
       State::OnlyVisible, State::Interactive},
      {PanelHideMask::None, PanelHideMask::None, PanelHideMask::UnInteractive, State::OnlyVisible,
       State::OnlyVisible, State::OnlyVisible},
  };
  for (const Case& c : cases) {
    mgr().OpenPanel(kA);
    mgr().OpenPanel(kB)->set_hideMask(c.bMask);
    mgr().OpenPanel(kC)->set_hideMask(c.cMask);
    mgr().set_topPanelHideMask(c.top);
    Frame();
    EXPECT_EQ(Record(kA)->state(), c.a);
    EXPECT_EQ(Record(kB)->state(), c.b);
    EXPECT_EQ(Record(kC)->state(), c.c);
    mgr().set_topPanelHideMask(PanelHideMask::None);
    Frame();
    if (c.top != PanelHideMask::None) {
      EXPECT_EQ(Record(kA)->state(), State::Interactive);
    }
    mgr().DestroyAllPanel();
    Frame();
  }
}

TEST_F(PanelManagerTest, APanelOpenedUnderAHidingPanelWaitsAndOpensWhenUncovered) {
  mgr().OpenPanel(kB)->set_hideMask(PanelHideMask::Hide);
  Frame();
  mgr().OpenBottomPanel(kA);
  TestPanel* a = Panel(kA);
  Frame();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->openCount, 0);
  TakeLog();
  mgr().ClosePanelAsUIID(kB);
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestB.Close", "TestA.Visible", "TestA.Open",
                                                 "TestA.PanelOpen", "TestA.Param"}));
}

TEST_F(PanelManagerTest, HiddenPanelsAreParkedAndGiveTheirPlaceBackNewestFirst) {
  UIRoot* root = mgr().uiRoot();
  mgr().OpenPanel(kA);
  mgr().OpenPanel(kB);
  Frame();
  Panel(kA)->HideSelfPanel();
  Frame();
  Panel(kB)->HideSelfPanel();
  Frame();
  EXPECT_EQ(Panel(kA)->transform()->localPosition().y, 6000);
  EXPECT_EQ(Panel(kB)->transform()->localPosition().y, 7000);
  EXPECT_EQ(Panel(kA)->gameObject()->layer(), 10);
  Panel(kA)->ShowSelfPanel();  // not the newest place: nothing given back
  Frame();
  EXPECT_EQ(root->nextFreePos().y, 7000);
  Panel(kB)->ShowSelfPanel();
  Frame();
  EXPECT_EQ(root->nextFreePos().y, 6000);
  EXPECT_EQ(Panel(kB)->gameObject()->layer(), 5);
  EXPECT_EQ(Panel(kB)->transform()->localPosition().y, 0);
}

TEST_F(PanelManagerTest, FailuresAreALogLineAndNoPanel) {
  base::ScopedLogCapture capture;
  EXPECT_EQ(mgr().OpenPanel(123456), nullptr);
  EXPECT_TRUE(capture.Contains("Failed to OpenPanel, Not Find UIData for UIID:123456"));
  EXPECT_EQ(mgr().OpenPanel(kMissing), nullptr);
  EXPECT_TRUE(capture.Contains("UI/Panels/TestMissing"));
  EXPECT_EQ(mgr().OpenPanel(kNoPanel), nullptr);
  EXPECT_TRUE(capture.Contains("Not Find Panel Class In Formlet For Panel:900007"));
  mgr().OpenDependPanel(4242, kA);
  EXPECT_TRUE(capture.Contains("OpenDependPanel Not Find PanelID:4242"));
  // The rest of the UI keeps working, and the broken records close normally.
  EXPECT_NE(mgr().OpenPanel(kA), nullptr);
  Frame();
  EXPECT_EQ(Panel(kA)->openCount, 1);
  mgr().ClosePanelAsUIID(kMissing);
  mgr().ClosePanelAsUIID(kNoPanel);
  EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(PanelManagerTest, APanelWithoutTemplateLeavesNoRecordBehindHoweverItIsOpened) {
  base::ScopedLogCapture capture;
  mgr().OpenPanel(kA);
  Frame();
  const std::vector<int32_t> before = Stack();
  // Opened directly, as a dependant of a shown panel, and as a queued dialog with another one
  // waiting behind it: each attempt is refused with a line, and the next attempt is refused too
  // rather than swallowed by a record stuck loading.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(mgr().OpenPanel(kMissing), nullptr);
    mgr().OpenDependPanel(Panel(kA)->panelID(), kMissing);
    EXPECT_EQ(Stack(), before) << "attempt " << attempt;
  }
  EXPECT_TRUE(capture.Contains("Panel TestMissing has no template and is closed"));
  mgr().OpenDialogPanel(kMissing);
  mgr().OpenDialogPanel(kB);
  Frame();
  ASSERT_NE(Panel(kB), nullptr);
  EXPECT_EQ(Panel(kB)->openCount, 1);
  EXPECT_EQ(Stack(), (std::vector<int32_t>{kA, kB}));
}

TEST_F(PanelManagerTest, AThrowingOpenHookIsLoggedAndTheOtherPanelsStillOpen) {
  mgr().OpenPanel(kThrows);
  Panel(kThrows)->throwOnOpen = true;
  mgr().OpenPanel(kA);
  base::ScopedLogCapture capture;
  Frame();
  EXPECT_TRUE(capture.Contains("TestThrows"));
  EXPECT_EQ(Panel(kA)->openCount, 1);
  EXPECT_EQ(Panel(kThrows)->openCount, 1);  // not retried: its step ran
}

TEST_F(PanelManagerTest, APassRunsOnlyWhenSomethingChangedAndAnnouncesTheOrder) {
  int updates = 0;
  struct Counter {
    int* n;
    void On(int32_t, EventArgs&) { ++*n; }
  } counter{&updates};
  EnumEventSystem::S().Register(EngineEventID::OnPanelUpdate, OnEvent(&counter, &Counter::On));
  mgr().SetPanelSortingOrderDirty();
  Frame();  // an empty stack still announces
  EXPECT_EQ(updates, 1);
  Frames(3);
  EXPECT_EQ(updates, 1);
  mgr().OpenPanel(kA);
  Frame();
  EXPECT_GE(updates, 2);
  EnumEventSystem::S().UnRegister(EngineEventID::OnPanelUpdate, OnEvent(&counter, &Counter::On));
}

}  // namespace
}  // namespace paneltest
