/*
 * Checks how a delegate, an ordered list of handlers, behaves when it is compared, combined, cut
 * down and called. The usual pattern is that targets push a letter into a log string, a list is
 * built with += and -=, and after a call the log spells which handlers ran and in what order.
 * Recorder is a plain target, while Watched also offers a life token that tells a delegate when
 * its target is gone. The free functions have no object to hold a log, so they share one global
 * string that has to be cleared before use.
 */
#include "base/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Recorder {
  std::string* log;
  char name;
  void Run() { log->push_back(name); }
  void Other() { log->push_back(static_cast<char>(name - 'a' + 'A')); }
};

std::string g_freeLog;
void FreeA() {
  g_freeLog += "a";
}
void FreeB() {
  g_freeLog += "b";
}

using Action = base::Delegate<void()>;

TEST(Delegate, EmptyInvokesNothing) {
  Action none;
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  none();
  base::Delegate<int(int)> function;
  EXPECT_EQ(function(3), 0);
}

TEST(Delegate, HandlersWithTheSameObjectAndFunctionAreEqual) {
  std::string log;
  Recorder a{&log, 'a'}, b{&log, 'b'};
  EXPECT_TRUE(Action(&a, &Recorder::Run) == Action(&a, &Recorder::Run));
  EXPECT_FALSE(Action(&a, &Recorder::Run) == Action(&b, &Recorder::Run));
  EXPECT_FALSE(Action(&a, &Recorder::Run) == Action(&a, &Recorder::Other));
  EXPECT_TRUE(Action(&FreeA) == Action(&FreeA));
  EXPECT_FALSE(Action(&FreeA) == Action(&FreeB));

  int calls = 0;
  // This lambda and the one compared last do the same work but are separate objects, so equality
  // comes from copying the delegate and not from matching code.
  Action lambda = [&calls] { ++calls; };
  Action copy = lambda;
  EXPECT_TRUE(lambda == copy);
  EXPECT_FALSE(lambda == Action([&calls] { ++calls; }));
}

TEST(Delegate, AddingTwiceRunsTwiceAndRemovalTakesTheLastEqualEntry) {
  std::string log;
  Recorder a{&log, 'a'}, b{&log, 'b'};
  Action list;
  list += {&a, &Recorder::Run};
  list += {&b, &Recorder::Run};
  list += {&a, &Recorder::Run};
  list();
  EXPECT_EQ(log, "aba");

  // A fresh handler for the same object and function removes the last occurrence.
  list += {&a, &Recorder::Other};
  // The list is a, b, a, A here. The search runs from the end, so the third entry goes and a, b, A
  // stay.
  list -= {&a, &Recorder::Run};
  log.clear();
  list();
  EXPECT_EQ(log, "abA");

  list -= {&b, &Recorder::Other};  // not present: no change
  EXPECT_EQ(list.Count(), 3u);
  list -= {&a, &Recorder::Run};
  list -= {&b, &Recorder::Run};
  list -= {&a, &Recorder::Other};
  EXPECT_TRUE(list.IsEmpty());
}

TEST(Delegate, RemovingAListTakesOutItsLastWholeOccurrence) {
  g_freeLog.clear();
  struct Case {
    std::string list;
    std::string remove;
    std::string expected;
  };
  const Case cases[] = {
      {"abab", "ab", "ab"},  // last occurrence of the pair
      {"abba", "ab", "ba"},  //
      {"aab", "ba", "aab"},  // not in order: unchanged
      {"ab", "ab", ""},      // whole list: empty
      {"a", "aa", "a"},      // longer than the list
      {"baab", "aa", "bb"},  //
  };
  auto make = [](const std::string& names) {
    Action d;
    for (char c : names)
      d += (c == 'a' ? Action(&FreeA) : Action(&FreeB));
    return d;
  };
  for (const Case& c : cases) {
    // Subtraction looks for the second list as one unbroken run: "abba" minus "ab" loses its first
    // two entries, and "baab" minus "aa" loses the middle pair.
    Action d = make(c.list) - make(c.remove);
    g_freeLog.clear();
    d();
    EXPECT_EQ(g_freeLog, c.expected) << c.list << " - " << c.remove;
    EXPECT_EQ(d.IsEmpty(), c.expected.empty());
  }
}

TEST(Delegate, ChangesDuringACallApplyFromTheNextCall) {
  std::string log;
  Action list;
  Recorder c{&log, 'c'};
  Action self;
  Action removeSelfAndAdd = [&] {
    log += "s";
    // The walk is already on the handlers it started with, self and b, so neither this removal nor
    // the addition below changes the current call: it logs "sb", and the next one logs "bc".
    list -= self;
    list += {&c, &Recorder::Run};
  };
  self = removeSelfAndAdd;
  Recorder b{&log, 'b'};
  list += self;
  list += {&b, &Recorder::Run};
  list();
  EXPECT_EQ(log, "sb");  // b still runs, c waits for the next call
  log.clear();
  list();
  EXPECT_EQ(log, "bc");
}

TEST(Delegate, ReturnsTheLastResultAndPassesArguments) {
  base::Delegate<int(int)> f = [](int x) { return x + 1; };
  f += [](int x) { return x * 10; };
  // Both handlers get the 4: the first gives 5, which is dropped, and the last gives 40.
  EXPECT_EQ(f(4), 40);
  EXPECT_EQ(f.GetInvocationList().size(), 2u);
  EXPECT_EQ(f.GetInvocationList()[0](4), 5);
}

TEST(Delegate, AnExceptionStopsTheWalk) {
  std::string log;
  Recorder a{&log, 'a'}, c{&log, 'c'};
  Action list;
  list += {&a, &Recorder::Run};
  list += [] { throw std::runtime_error("boom"); };
  list += {&c, &Recorder::Run};
  EXPECT_THROW(list(), std::runtime_error);
  EXPECT_EQ(log, "a");
}

// A target that can tell when it is gone, the way scene objects do: `Kill` stands for the object
// being freed (the object itself stays valid here, so the test can reuse its address).
struct Watched {
  struct Life {
    bool alive = true;
  };
  std::string* log;
  char name;
  // Kill sets the flag inside the token, while Reborn swaps in a new token, so whoever still holds
  // the old one goes on seeing alive as false.
  std::shared_ptr<Life> life = std::make_shared<Life>();
  const std::shared_ptr<Life>& lifeToken() const { return life; }
  void Run() { log->push_back(name); }
  int Value() { return name; }
  void Kill() { life->alive = false; }
  // A new object built where the old one was.
  void Reborn() { life = std::make_shared<Life>(); }
};

TEST(Delegate, HandlersOfAGoneTargetAreSkippedUncountedAndDropped) {
  std::string log;
  Watched a{&log, 'a'}, b{&log, 'b'};
  Recorder plain{&log, 'p'};
  Action list;
  list += {&a, &Watched::Run};
  list += {&plain, &Recorder::Run};
  list += {&b, &Watched::Run};
  a.Kill();
  list();
  EXPECT_EQ(log, "pb");
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.GetInvocationList().size(), 2u);

  EXPECT_TRUE(list.DropDead());
  EXPECT_FALSE(list.DropDead()) << "nothing left to drop";
  list -= {&plain, &Recorder::Run};
  b.Kill();
  // b's entry is still stored but its target is gone, so the list already counts as empty.
  // DropDead below still has that entry to remove and returns true.
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list);
  log.clear();
  list();
  EXPECT_EQ(log, "");
  EXPECT_TRUE(list.DropDead());
  EXPECT_TRUE(list == nullptr);

  // A result comes from the last live handler.
  base::Delegate<int()> values;
  values += {&a, &Watched::Value};
  EXPECT_EQ(values(), 0);
}

TEST(Delegate, AHandlerThatFreesALaterTargetKeepsItFromRunning) {
  std::string log;
  Watched later{&log, 'l'};
  Action list;
  list += [&] {
    log += "k";
    later.Kill();
  };
  list += {&later, &Watched::Run};
  // Liveness is checked when the walk reaches an entry, not once at its start: later is alive when
  // this call begins and gone when its turn comes.
  list();
  EXPECT_EQ(log, "k");
}

TEST(Delegate, ANewObjectAtAGoneObjectsAddressIsADifferentTarget) {
  std::string log;
  Watched a{&log, 'a'};
  Action old{&a, &Watched::Run};
  EXPECT_TRUE(old == Action(&a, &Watched::Run));
  a.Kill();
  a.Reborn();
  const Action fresh{&a, &Watched::Run};
  EXPECT_FALSE(old == fresh);
  Action list = old + fresh;
  list -= fresh;  // takes out the new object's handler, not the old one
  EXPECT_EQ(list, old);
  list += fresh;
  list();
  EXPECT_EQ(log, "a");
}

}  // namespace
