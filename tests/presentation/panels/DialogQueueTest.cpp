// The dialog queue (one queued dialog at a time), the back-key walk of the manager, the
// back-key stack, and the queries.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/KeyCodeEventInfo.h"
#include "framework/eventing/KeyCodeTracker.h"
#include "presentation/panels/BackMgr.h"
#include "tests/presentation/panels/PanelFixture.h"
#include "tests/support/TrackerPoller.h"

namespace paneltest {
namespace {

using Show = UIMgr::DialogShowType;

class DialogQueueTest : public PanelFixture {};

TEST_F(DialogQueueTest, QueuedDialogsOpenOneAtATimeInArrivalOrder) {
  std::vector<std::string> actions;
  auto action = [&](const char* name) {
    return [&actions, name](AbstractPanel*) { actions.push_back(name); };
  };
  AbstractPanel* a = mgr().OpenDialogPanel(kA, Show::Normal, true, action("A"));
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(mgr().OpenDialogPanel(kB, Show::Normal, true, action("B")), nullptr);
  EXPECT_EQ(mgr().OpenDialogPanel(kC, Show::Normal, true, action("C")), nullptr);
  EXPECT_EQ(mgr().OpenDialogPanel(kB, Show::Normal, true, action("B2")), nullptr);  // waiting
  EXPECT_EQ(mgr().dialogQueue().size(), 2u);
  TakeLog();
  Frame();
  // The open action runs at the open step, before the panel's own open hook.
  EXPECT_EQ(actions, (std::vector<std::string>{"A"}));
  EXPECT_EQ(TakeLog()[1], "TestA.Open");
  mgr().ClosePanel(a);  // B is requested within the same call
  EXPECT_NE(Panel(kB), nullptr);
  EXPECT_EQ(Panel(kC), nullptr);
  Frame();
  EXPECT_EQ(actions, (std::vector<std::string>{"A", "B"}));
  mgr().ClosePanelAsUIID(kB);
  Frame();
  EXPECT_EQ(actions, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(mgr().dialogQueue().empty());
}

TEST_F(DialogQueueTest, ShowNewOpensAtOnceOnTopAndLeavesTheQueueAlone) {
  mgr().OpenDialogPanel(kA);
  mgr().OpenDialogPanel(kB);
  Frame();
  AbstractPanel* c = mgr().OpenDialogPanel(kC, Show::ShowNew);
  ASSERT_NE(c, nullptr);
  Frame();
  EXPECT_EQ(Stack().back(), kC);
  mgr().ClosePanel(c);
  Frame();
  EXPECT_EQ(Panel(kB), nullptr);  // still waiting for A
  EXPECT_EQ(mgr().dialogQueue().size(), 1u);
}

TEST_F(DialogQueueTest, ABrokenOrEarlyClosedDialogIsDroppedAndTheNextOneShows) {
  // Failing opens: an unregistered id and a missing template.
  mgr().OpenDialogPanel(123456);
  EXPECT_FALSE(mgr().doingCommand());
  mgr().OpenDialogPanel(kMissing);
  EXPECT_FALSE(mgr().doingCommand());
  EXPECT_NE(mgr().OpenDialogPanel(kA), nullptr);
  // Closed before its open step: the queue moves on to B.
  mgr().OpenDialogPanel(kB);
  mgr().ClosePanelAsUIID(kA);
  EXPECT_NE(Panel(kB), nullptr);
  Frame();
  EXPECT_EQ(Panel(kB)->openCount, 1);
  mgr().ClosePanelAsUIID(kB);
  EXPECT_FALSE(mgr().doingCommand());
}

TEST_F(DialogQueueTest, ClearingForgetsTheQueueButTheShowingDialogStays) {
  AbstractPanel* a = mgr().OpenDialogPanel(kA);
  mgr().OpenDialogPanel(kB);
  Frame();
  mgr().ClearAllDialogPanel();
  mgr().ClosePanel(a);
  Frame();
  EXPECT_EQ(Panel(kB), nullptr);
  EXPECT_NE(mgr().OpenDialogPanel(kC), nullptr);  // idle again
}

TEST_F(DialogQueueTest, TheBackKeyIsOfferedFromTheTopDownUntilAPanelBlocks) {
  struct Case {
    BackKeyCodeResult a, b, c;  // a is the bottom
    std::vector<std::string> asked;
    bool processed;
  };
  const Case cases[] = {
      {BackKeyCodeResult::BLOCK,
       BackKeyCodeResult::PROCESS,
       BackKeyCodeResult::NONE,
       {"TestC.Back", "TestB.Back", "TestA.Back"},
       true},
      {BackKeyCodeResult::NONE,
       BackKeyCodeResult::NONE,
       BackKeyCodeResult::PROCESS_AND_BLOCK,
       {"TestC.Back"},
       true},
      {BackKeyCodeResult::NONE,
       BackKeyCodeResult::NONE,
       BackKeyCodeResult::NONE,
       {"TestC.Back", "TestB.Back", "TestA.Back"},
       false},
  };
  for (const Case& c : cases) {
    mgr().OpenPanel(kA);
    mgr().OpenPanel(kB)->set_hideMask(PanelHideMask::Hide);  // A is hidden and still asked
    mgr().OpenPanel(kC);
    Frame();
    Panel(kA)->backAnswer = c.a;
    Panel(kB)->backAnswer = c.b;
    Panel(kC)->backAnswer = c.c;
    TakeLog();
    KeyCodeEventInfo key;
    EnumEventSystem::S().Send(EngineEventID::BackKeyDown, EventArgs{&key});
    EXPECT_EQ(TakeLog(), c.asked);
    EXPECT_EQ(key.IsProcess(), c.processed);
    mgr().DestroyAllPanel();
    Frame();
  }
  // Without a key record nothing is asked.
  mgr().OpenPanel(kA);
  Frame();
  TakeLog();
  EnumEventSystem::S().Send(EngineEventID::BackKeyDown, EventArgs{42});
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DialogQueueTest, EscapeReachesThePanelsAsTheBackKey) {
  mgr().OpenPanel(kA);
  Frame();
  TakeLog();
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestA.Back"}));
}

using testsupport::TrackerPoller;

struct BackCounter {
  void OnBack(int32_t, EventArgs&) { ++presses; }
  int presses = 0;
};

// With the game's tracker running beside the panel manager, a press is still announced once:
// twice would walk the back-key stack twice, closing a dialog and then running the entry of the
// screen below it (the level screen's goes home).
TEST_F(DialogQueueTest, OnePressIsOneBackKeyOnceTheGameHasItsTracker) {
  mgr().OpenPanel(kA);
  Frame();
  TakeLog();
  BackCounter counter;
  const OnEvent listener(&counter, &BackCounter::OnBack);
  EnumEventSystem::S().Register(EngineEventID::BackKeyDown, listener);
  {
    KeyCodeTracker game;
    game.MakeMain();
    engine::GameObject* poller = engine::GameObject::Create("GameMgr");
    poller->AddComponent<TrackerPoller>(&game);
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestA.Back"}));
    engine::Destroy(poller);
    Frame();
  }
  // Without the game's tracker the panel manager polls the key again.
  EXPECT_EQ(KeyCodeTracker::Main(), nullptr);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frame();
  EXPECT_EQ(counter.presses, 2);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"TestA.Back"}));
  EnumEventSystem::S().UnRegister(EngineEventID::BackKeyDown, listener);
}

TEST_F(DialogQueueTest, QueriesFindTheTopAndHideOrShowByIdentifier) {
  mgr().OpenPanel(kA);
  mgr().OpenPanel(kB);
  Frame();
  EXPECT_EQ(mgr().FindTopPanel(), kB);
  const std::vector<int32_t> both{kA, kB};
  const std::vector<int32_t> onlyB{kB};
  EXPECT_EQ(mgr().FindTopPanel(&both, false), -1);
  EXPECT_EQ(mgr().FindTopPanel(&onlyB, false), kA);
  EXPECT_EQ(mgr().FindTopPanel(&onlyB, true), kB);
  mgr().HidePanel(kB);
  Frame();
  EXPECT_FALSE(Panel(kB)->customVisibleFlag());
  EXPECT_EQ(mgr().GetPanelFromActive(kB)->state(), PanelInfo::ePanelState::UnVisible);
  mgr().ShowPanel(kB);
  Frame();
  EXPECT_EQ(mgr().GetPanelFromActive(kB)->state(), PanelInfo::ePanelState::Interactive);
  EXPECT_EQ(mgr().FindPanel(kC), nullptr);
}

class BackMgrTest : public PanelFixture {
 protected:
  BackMgr& back() { return BackMgr::S(); }
  engine::GameObject* Obj(const char* name) { return engine::GameObject::Create(name); }
  void SetUp() override {
    while (back().count() > 0) {  // entries of earlier tests are stale by now
      back().isPause = false;
      back().CleanNullBack();
      if (back().count() > 0) back().BackEvent();
    }
  }
};

TEST_F(BackMgrTest, TheKeyRunsTheNewestActiveEntryAfterDroppingStaleOnes) {
  std::vector<std::string> ran;
  engine::GameObject* a = Obj("a");
  engine::GameObject* b = Obj("b");
  back().AddBackCall(a, [&] { ran.push_back("a"); });
  back().AddBackCall(b, [&] { ran.push_back("b"); });
  b->SetActive(false);
  back().BackEvent();
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_EQ(back().count(), 0u);
  back().AddBackCall(a, [&] { ran.push_back("a2"); });
  back().isPause = true;
  back().BackEvent();
  EXPECT_EQ(back().count(), 1u);
  back().isPause = false;
  // A pushed entry over an inactive top first removes that top.
  engine::GameObject* c = Obj("c");
  back().AddBackCall(c, [] {});
  c->SetActive(false);
  back().AddBackCall(b, [] {});
  EXPECT_EQ(back().count(), 2u);
  EXPECT_TRUE(back().HasRegisterBack(a));
  EXPECT_FALSE(back().HasRegisterBack(c));
}

// A panel shown in front answers first even when the panel below registered after it, as a
// dialog opened over the logo does once the level screen comes up beneath it.
TEST_F(BackMgrTest, TheFrontPanelsEntryRunsBeforeANewerOneBelowIt) {
  std::vector<std::string> ran;
  mgr().OpenPanel(kA);
  mgr().OpenPanel(kB);
  Frame();
  engine::GameObject* loose = Obj("loose");
  back().AddBackCall(loose, [&] { ran.push_back("loose"); });
  back().AddBackCall(Panel(kB)->gameObject(), [&] { ran.push_back("B"); });
  engine::GameObject* insideA = engine::GameObject::Create("button");
  insideA->transform()->SetParent(Panel(kA)->transform(), false);
  back().AddBackCall(insideA, [&] { ran.push_back("A"); });
  EXPECT_EQ(back().NextBackTarget(), Panel(kB)->gameObject());
  back().BackEvent();
  back().BackEvent();
  back().BackEvent();
  EXPECT_EQ(ran, (std::vector<std::string>{"B", "A", "loose"}));
  EXPECT_EQ(back().count(), 0u);
  mgr().DestroyAllPanel();
  Frame();
}

TEST_F(BackMgrTest, ActiveMeansItsOwnFlagAndACanvasGroupAboveThreeTenths) {
  engine::GameObject* parent = engine::GameObject::CreateUI("parent");
  engine::GameObject* child = engine::GameObject::CreateUI("child", parent->transform());
  parent->SetActive(false);
  EXPECT_TRUE(BackMgr::IsActive(child));
  auto* group = child->AddComponent<engine::CanvasGroup>();
  group->set_alpha(0.3f);
  EXPECT_FALSE(BackMgr::IsActive(child));
  group->set_alpha(0.31f);
  EXPECT_TRUE(BackMgr::IsActive(child));
  EXPECT_FALSE(BackMgr::IsActive(nullptr));
  engine::Destroy(child);
  EXPECT_FALSE(BackMgr::IsActive(child));
}

}  // namespace
}  // namespace paneltest
