/*
 * Checks how HalvarBehaviour and AppLoopMgr pass frame, pause and quit events to their listeners.
 * Small Listener objects write their names into one trace as they are called, and the engine is
 * stepped, paused or quit to set the calls off; trace and captured log together show who ran and
 * which failure was reported. Frame events stop at the first listener that throws, whereas pause
 * and quit go on to the next. Listeners are held as a target and a method, which is what lets a
 * freshly built action remove an earlier one.
 */
#include "framework/app/HalvarBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "framework/app/AppLoopMgr.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

// Actions point at the listener itself, so it must stay at one address for as long as it is
// registered.
struct Listener {
  Listener(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
  void Tick() {
    // Recorded before throwing, so a failing listener still shows in the trace.
    trace->push_back(name);
    if (throws) throw std::runtime_error(name + " failed");
    if (onTick) onTick();
  }
  void Pause(bool paused) {
    trace->push_back(name + (paused ? ":pause" : ":resume"));
    if (throws) throw std::runtime_error(name + " failed");
  }
  // Builds a new action on each call. Removal therefore has to compare target and method and not
  // the identity of the action object.
  HalvarBehaviour::Action tick() { return {this, &Listener::Tick}; }
  HalvarBehaviour::PauseAction pause() { return {this, &Listener::Pause}; }

  std::string name;
  std::vector<std::string>* trace;
  bool throws = false;
  std::function<void()> onTick;
};

class HalvarBehaviourTest : public FrameworkFixture {
 protected:
  // Fetched anew each time, because Restart() destroys the component and a stored reference would
  // dangle.
  HalvarBehaviour& halvar() { return *HalvarBehaviour::S(); }
  std::vector<std::string> trace_;
  Listener a_{"A", &trace_}, b_{"B", &trace_}, c_{"C", &trace_};
};

TEST_F(HalvarBehaviourTest, LivesOnAppHalvar) {
  EXPECT_EQ(halvar().gameObject()->name(), "Halvar");
  EXPECT_EQ(halvar().gameObject()->parent()->name(), "[App]");
}

TEST_F(HalvarBehaviourTest, AThrowingListenerEndsThatPassOnly) {
  struct Kind {
    // A pointer to the add method lets one loop body put all three frame lists through the same
    // check.
    void (HalvarBehaviour::*add)(const HalvarBehaviour::Action&);
    const char* prefix;
    double step;  // long enough frames for a fixed step each time
  };
  const Kind kinds[] = {
      {&HalvarBehaviour::AddUpdateListener, "mono update error:", 1.0 / 60},
      {&HalvarBehaviour::AddLateUpdateListener, "mono late update error:", 1.0 / 60},
      {&HalvarBehaviour::AddFixUpdateListener, "mono fix update error:", 0.021},
  };
  for (const Kind& kind : kinds) {
    // The singleton lives in the engine, so a new engine drops the listeners of the previous kind.
    Restart();
    trace_.clear();
    b_.throws = true;
    for (Listener* l : {&a_, &b_, &c_})
      (halvar().*kind.add)(l->tick());
    base::ScopedLogCapture capture;
    Frames(2, kind.step);
    // C never runs, because B's exception ends the pass. B is not removed for failing: the next
    // frame calls A and B again and logs a second line.
    EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B", "A", "B"})) << kind.prefix;
    EXPECT_EQ(capture.Text(), std::string(kind.prefix) + "B failed\n" + kind.prefix + "B failed\n");
  }
}

TEST_F(HalvarBehaviourTest, AddAndRemoveFollowTheMulticastRules) {
  halvar().AddUpdateListener(a_.tick());
  halvar().AddUpdateListener(b_.tick());
  halvar().AddUpdateListener(a_.tick());  // twice: runs twice
  Frame();
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B", "A"}));

  trace_.clear();
  // Of A, B, A the last A goes. Removing the first would have left B, A.
  halvar().RemoveUpdateListener(HalvarBehaviour::Action(&a_, &Listener::Tick));  // a fresh one
  Frame();
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B"}));  // the earlier one stays

  trace_.clear();
  halvar().RemoveUpdateListener(c_.tick());  // not there: nothing changes
  // A sum is removed as a sequence: the list holds A, B in just that order, so both go at once.
  halvar().RemoveUpdateListener(a_.tick() + b_.tick());
  Frame();
  EXPECT_TRUE(trace_.empty());
}

TEST_F(HalvarBehaviourTest, ChangesDuringAPassCountFromTheNextPass) {
  // Changes the list while it is being run. B is removed yet still called in this pass, and C is
  // added but not yet called.
  a_.onTick = [this] {
    halvar().RemoveUpdateListener(a_.tick());
    halvar().RemoveUpdateListener(b_.tick());
    halvar().AddUpdateListener(c_.tick());
  };
  halvar().AddUpdateListener(a_.tick());
  halvar().AddUpdateListener(b_.tick());
  Frame();
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B"}));
  Frame();
  // The trace was not cleared, so the second pass contributed only C.
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(HalvarBehaviourTest, PauseAndQuitCatchEachListener) {
  // Only A fails. B and C are still reached, since each listener is caught on its own here.
  a_.throws = true;
  halvar().AddAppPauseListener(a_.pause());
  halvar().AddAppPauseListener(b_.pause());
  halvar().AddAppQuitListener(a_.tick());
  halvar().AddAppQuitListener(c_.tick());
  Frame();
  base::ScopedLogCapture capture;
  engine_->SetPaused(true);
  engine_->SetPaused(false);
  engine_->Quit();
  EXPECT_EQ(trace_,
            (std::vector<std::string>{"A:pause", "B:pause", "A:resume", "B:resume", "A", "C"}));
  EXPECT_EQ(capture.Text(),
            "mono pause error:A failed\nmono pause error:A failed\nmono quit error:A failed\n");
  EXPECT_FALSE(MonoSingleton::isApplicationQuit()) << "its own quit handler sets no flag";
}

TEST_F(HalvarBehaviourTest, EmptyListsDoNothing) {
  base::ScopedLogCapture capture;
  // Creates the component; without it the frames below would prove nothing about empty lists.
  halvar();
  Frames(3, 0.05);
  engine_->SetPaused(true);
  engine_->Quit();
  EXPECT_EQ(capture.Text(), "");
}

TEST_F(HalvarBehaviourTest, AppLoopMgrRelaysFramesAndTakesChangesFromAnyThread) {
  AppLoopMgr& loop = *AppLoopMgr::S();
  EXPECT_EQ(loop.gameObject()->name(), "AppLoopMgr");
  std::vector<std::thread> threads;
  std::vector<Listener> many;
  // Growth would move the listeners and leave the registered actions pointing at freed memory, so
  // the room for all eight is taken first.
  many.reserve(8);
  for (int i = 0; i < 8; ++i)
    many.emplace_back("L" + std::to_string(i), &trace_);
  // A second loop, so that the vector is complete before any thread reads from it.
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&loop, &many, i] {
      // Every thread adds and removes only its own listener, then leaves it in once, so exactly
      // eight remain however the threads interleave.
      for (int k = 0; k < 100; ++k) {
        loop.add_onUpdate(many[i].tick());
        loop.remove_onUpdate(many[i].tick());
      }
      loop.add_onUpdate(many[i].tick());
    });
  }
  for (auto& t : threads)
    t.join();
  // The listeners run here, on the test's thread and after the joins, so the plain trace vector
  // needs no lock.
  Frame();
  // Only the number is checked, because the order depends on which thread finished first.
  EXPECT_EQ(trace_.size(), 8u);

  // Takes the eight out again so that the next pass holds just A, B and C.
  trace_.clear();
  for (auto& l : many)
    loop.remove_onUpdate(l.tick());
  loop.add_onUpdate(a_.tick());
  loop.add_onUpdate(b_.tick());
  loop.add_onUpdate(c_.tick());
  b_.throws = true;
  base::ScopedLogCapture capture;
  Frame();
  // As with the frame lists above, B's exception keeps C from running; the message comes without a
  // prefix here.
  EXPECT_EQ(trace_, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(capture.Text(), "B failed\n");
}

}  // namespace
}  // namespace TesselFramework
