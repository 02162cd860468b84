/*
 * Tests an event system in which listeners register under an integer or enum key and Send calls
 * them in the order they were registered. Listeners write to one shared trace, so a single
 * comparison shows who ran, in what order and under which key. Much of the coverage is about
 * listeners that change the registrations while a send is running. The last tests cover
 * EventRegister, which remembers registrations so that they can be undone together, and what
 * recycling through the object pools leaves behind.
 */
#include "framework/eventing/EnumEventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EventRegister.h"
#include "framework/pooling/ObjectPool.h"

namespace TesselFramework {
namespace {

enum class TestEventID : int32_t { First = 1, Second = 2 };

// Records every call into a shared trace; what it does when called is set per test.
struct EventListener {
  EventListener(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
  void OnEvent(int32_t key, EventArgs& args) {
    trace->push_back(name + ":" + std::to_string(key));
    // The trace entry is written before the action runs, so a listener that throws is still
    // recorded.
    if (action) action(args);
  }
  // Returns a new handler each time. Removal and duplicate checks still work because handlers
  // compare by object and method. The type needs its namespace here, since the member function of
  // the same name hides it.
  TesselFramework::OnEvent Handler() { return {this, &EventListener::OnEvent}; }
  std::string name;
  std::vector<std::string>* trace;
  std::function<void(EventArgs&)> action;
};

// A system with three listeners that share one trace.
struct Bench {
  // Kept apart from the fixture so that the table test can make a fresh one for each case. The
  // listeners point at this object's own trace, so a copy would go on writing to the first one.
  EnumEventSystem events_;
  std::vector<std::string> trace_;
  EventListener a_{"A", &trace_}, b_{"B", &trace_}, c_{"C", &trace_};
};

class EnumEventSystemTest : public ::testing::Test, public Bench {};

TEST_F(EnumEventSystemTest, DuplicatesAreRefusedAndLoggedByMemberName) {
  // The flag is global, so it is set back at the end of the test.
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  EXPECT_TRUE(events_.Register(EngineEventID::OnLanguageChange, a_.Handler()));
  EXPECT_FALSE(events_.Register(EngineEventID::OnLanguageChange, a_.Handler()));
  // The first call succeeds, so && goes on to the second, which is the refused duplicate.
  EXPECT_FALSE(events_.Register(static_cast<EngineEventID>(7), a_.Handler()) &&
               events_.Register(static_cast<EngineEventID>(7), a_.Handler()));
  EXPECT_TRUE(events_.Register(42, a_.Handler()));
  EXPECT_FALSE(events_.Register(42, a_.Handler()));
  EXPECT_FALSE(events_.Register(TestEventID::First, a_.Handler()) &&
               events_.Register(TestEventID::First, a_.Handler()));
  // An EngineEventID is logged by its name if it has one; 7 has none and appears as a number.
  // Plain integers and other enums are logged as numbers too, so First shows up as 1.
  EXPECT_EQ(capture.Text(),
            "Already Register Same Event:OnLanguageChange\n"
            "Already Register Same Event:7\n"
            "Already Register Same Event:42\n"
            "Already Register Same Event:1\n");
  EXPECT_TRUE(events_.Send(EngineEventID::OnLanguageChange));
  // Listeners receive the numeric value of the key, and the refused duplicate did not add a second
  // call.
  EXPECT_EQ(trace_, (std::vector<std::string>{"A:1000003"}));
  Log::set_CurLogFlag(Log::Normal | Log::Warning | Log::Error);
}

TEST_F(EnumEventSystemTest, OneListenerUnderTwoKeysAndTheSharedArgumentArray) {
  events_.Register(TestEventID::First, a_.Handler());
  events_.Register(TestEventID::Second, a_.Handler());
  a_.action = [](EventArgs& args) { args.push_back(std::string("mark")); };
  b_.action = [this](EventArgs& args) {
    trace_.push_back("B saw " + std::to_string(args.size()) + " args");
  };
  events_.Register(TestEventID::First, b_.Handler());
  EventArgs args{1};
  // The listeners share the caller's array by reference: it starts with 1 entry, A adds its mark,
  // and B then sees 2.
  EXPECT_TRUE(events_.Send(TestEventID::First, args));
  // Sending without arguments does not touch the array above, so the mark A adds now leaves its
  // size at 2.
  EXPECT_TRUE(events_.Send(TestEventID::Second));
  EXPECT_EQ(trace_, (std::vector<std::string>{"A:1", "B:1", "B saw 2 args", "A:2"}));
  EXPECT_EQ(args.size(), 2u);  // the sender sees the listeners' marks
}

TEST_F(EnumEventSystemTest, RemovalAndAdditionDuringASend) {
  struct Case {
    const char* name;
    std::function<void(Bench&)> setUp;
    // The expected traces of two sends in a row on the same Bench. The actions stay in place for
    // the second, which shows what the first left registered.
    std::vector<std::string> first, second;
  };
  const std::vector<Case> cases = {
      {"B removes itself",
       [](Bench& t) {
         // Removing the running listener must not shift C into a position the send has already
         // passed, or C would be skipped.
         t.b_.action = [&t](EventArgs&) {
           t.events_.UnRegister(TestEventID::First, t.b_.Handler());
         };
       },
       {"A:1", "B:1", "C:1"},
       {"A:1", "C:1"}},
      {"A removes C",
       [](Bench& t) {
         // C is still registered when the send starts but gone before its turn, so it must not be
         // called.
         t.a_.action = [&t](EventArgs&) {
           t.events_.UnRegister(TestEventID::First, t.c_.Handler());
         };
       },
       {"A:1", "B:1"},
       {"A:1", "B:1"}},
      {"A removes itself and B",
       [](Bench& t) {
         // Two removals at or just after the current position: the send must still find C, the
         // only one left for the second round.
         t.a_.action = [&t](EventArgs&) {
           t.events_.UnRegister(TestEventID::First, t.a_.Handler());
           t.events_.UnRegister(TestEventID::First, t.b_.Handler());
         };
       },
       {"A:1", "C:1"},
       {"C:1"}},
      {"A removes everyone after it",
       [](Bench& t) {
         // Nothing is left after the current listener, so the send has to end without stepping
         // onto a removed entry.
         t.a_.action = [&t](EventArgs&) {
           t.events_.UnRegister(TestEventID::First, t.b_.Handler());
           t.events_.UnRegister(TestEventID::First, t.c_.Handler());
         };
       },
       {"A:1"},
       {"A:1"}},
      {"B adds a listener, which runs in the same send",
       [](Bench& t) {
         t.b_.action = [&t](EventArgs&) {
           // Static, because the registered handler keeps pointing at it after this callback
           // returns. The trace is set on each call, as every case has its own Bench.
           static EventListener d{"D", nullptr};
           d.trace = &t.trace_;
           // In the second send B tries this again and is refused as a duplicate, so D still runs
           // once.
           t.events_.Register(TestEventID::First, d.Handler());
         };
       },
       {"A:1", "B:1", "C:1", "D:1"},
       {"A:1", "B:1", "C:1", "D:1"}},
      {"A sends another event first",
       [](Bench& t) {
         static EventListener e{"E", nullptr};
         e.trace = &t.trace_;
         t.events_.Register(TestEventID::Second, e.Handler());
         // The inner send runs to its end before the outer one goes on to B, so a send must keep
         // its position separate from that of a nested one.
         t.a_.action = [&t](EventArgs&) { t.events_.Send(TestEventID::Second); };
       },
       {"A:1", "E:2", "B:1", "C:1"},
       {"A:1", "E:2", "B:1", "C:1"}},
  };
  for (const Case& c : cases) {
    Bench t;
    for (EventListener* l : {&t.a_, &t.b_, &t.c_})
      t.events_.Register(TestEventID::First, l->Handler());
    c.setUp(t);
    t.events_.Send(TestEventID::First);
    EXPECT_EQ(t.trace_, c.first) << c.name;
    t.trace_.clear();
    t.events_.Send(TestEventID::First);
    EXPECT_EQ(t.trace_, c.second) << c.name;
  }
}

TEST_F(EnumEventSystemTest, SendResultsAndThrowingListeners) {
  EXPECT_FALSE(events_.Send(TestEventID::First));
  events_.Register(TestEventID::First, a_.Handler());
  events_.UnRegister(TestEventID::First, OnEvent(&a_, &EventListener::OnEvent));  // a fresh handler
  // The result tells whether the key has an entry, not whether anyone was called: the entry
  // outlives its last listener.
  EXPECT_TRUE(events_.Send(TestEventID::First));
  EXPECT_TRUE(trace_.empty());
  events_.UnRegister(99, a_.Handler());  // unknown key: nothing happens

  events_.Register(TestEventID::First, a_.Handler());
  events_.Register(TestEventID::First, b_.Handler());
  a_.action = [](EventArgs&) { throw std::runtime_error("listener"); };
  // The exception leaves Send at once, so B, next in line, is not called.
  EXPECT_THROW(events_.Send(TestEventID::First), std::runtime_error);
  EXPECT_EQ(trace_, (std::vector<std::string>{"A:1"}));

  // Unlike removing listeners one by one, this drops the entries themselves, so Send reports false
  // again.
  events_.OnCacheReset();
  EXPECT_FALSE(events_.Send(TestEventID::First));
}

TEST_F(EnumEventSystemTest, EventRegisterRemovesWhatItRegistered) {
  events_.Register(TestEventID::First, a_.Handler());  // registered by someone else
  EventRegister reg(&events_);
  EXPECT_FALSE(reg.Register(TestEventID::First, a_.Handler()));  // duplicate: not remembered
  EXPECT_TRUE(reg.Register(TestEventID::First, b_.Handler()));
  EXPECT_TRUE(reg.Register(TestEventID::Second, c_.Handler()));
  // Only B and C are removed. A's refused registration belongs to someone else and must survive,
  // as the trace shows.
  reg.UnRegisterAll();
  events_.Send(TestEventID::First);
  events_.Send(TestEventID::Second);
  EXPECT_EQ(trace_, (std::vector<std::string>{"A:1"}));

  reg.Register(TestEventID::Second, c_.Handler());
  // Reset removes C's registration and also detaches from the event system, so later registrations
  // are refused until a system is set again.
  reg.Reset();
  EXPECT_EQ(reg.eventSystem(), nullptr);
  EXPECT_FALSE(reg.Register(TestEventID::Second, c_.Handler()));
  trace_.clear();
  events_.Send(TestEventID::Second);
  EXPECT_TRUE(trace_.empty());
}

TEST_F(EnumEventSystemTest, PooledSystemsAndRegistersForgetEverythingOnRecycle) {
  auto& systems = ObjectPool<EnumEventSystem>::S();
  auto& registers = ObjectPool<EventRegister>::S();
  std::shared_ptr<EnumEventSystem> system = systems.Allocate();
  std::shared_ptr<EventRegister> reg = registers.Allocate();
  // The register gets a plain pointer and does not keep the system alive, so it is recycled first,
  // while the system is still usable.
  reg->set_eventSystem(system.get());
  reg->Register(TestEventID::First, a_.Handler());
  system->Register(TestEventID::Second, b_.Handler());
  EXPECT_TRUE(registers.Recycle(reg));
  EXPECT_TRUE(system->Send(TestEventID::First));  // entry stays, listener gone
  // The local shared pointer still refers to the recycled object, which allows a look at its
  // cleared state.
  EXPECT_TRUE(systems.Recycle(system));
  EXPECT_FALSE(system->Send(TestEventID::Second));
  EXPECT_TRUE(trace_.empty());
}

}  // namespace
}  // namespace TesselFramework
