/*
 * Checks the state machine and the factory that supplies its states by ID. The machine drives
 * Enter, Execute and Exit on a current and a global state, and remembers the previous state for a
 * revert. The recording states write these calls to the entity's log, so one comparison covers
 * their order. The factory runs registered creators and either caches the results or makes a new
 * state each time; the machine uses it in SetCurrentStateByID.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "framework/containers/FSMState.h"
#include "framework/containers/FSMStateFactory.h"
#include "framework/containers/FSMStateMachine.h"

namespace TesselFramework {
namespace {

struct Entity {
  std::vector<std::string> log;
};
using Machine = FSMStateMachine<Entity*>;

class Recording : public FSMState<Entity*> {
 public:
  explicit Recording(std::string n) : name(std::move(n)) {}
  void Enter(Entity*& e) override { e->log.push_back("enter " + name); }
  void Execute(Entity*& e, float) override { e->log.push_back("run " + name); }
  void Exit(Entity*& e) override { e->log.push_back("exit " + name); }
  std::string name;
};
class IdleState : public Recording {
 public:
  IdleState() : Recording("idle") {}
};

enum class StateID { Idle = 1, Walk = 2, Missing = 9 };

TEST(FSMStateMachine, TransitionsRevertsAndTheGlobalState) {
  Entity entity;
  Machine machine(&entity);
  auto idle = std::make_shared<IdleState>();
  auto walk = std::make_shared<Recording>("walk");
  auto global = std::make_shared<Recording>("global");
  // The state name comes from the class, not from the "idle" label given to Recording.
  EXPECT_EQ(idle->stateName(), "IdleState");

  machine.SetCurrentState(idle);
  machine.SetGlobalState(global);
  machine.UpdateState(0.1f);
  {
    base::ScopedLogCapture capture;
    // Setting the current state again only warns; the log below shows no extra exit or enter for
    // it.
    machine.SetCurrentState(idle);
    EXPECT_TRUE(capture.Contains("Change To SameState!"));
  }
  machine.SetCurrentState(walk);
  // The revert is itself a change: walk exits, idle is entered again, and walk becomes the
  // previous state.
  machine.RevertToPreviousState();
  EXPECT_EQ(machine.currentState(), idle);
  EXPECT_EQ(machine.previousState(), walk);
  machine.set_isRunning(false);
  // While the machine is not running an update executes nothing, so the log holds a single pair of
  // "run" lines, the global state's first.
  machine.UpdateState(0.1f);
  machine.SetGlobalState(global);  // the same global state again: exits and re-enters
  EXPECT_EQ(entity.log,
            (std::vector<std::string>{"enter idle", "enter global", "run global", "run idle",
                                      "exit idle", "enter walk", "exit walk", "enter idle",
                                      "exit global", "enter global"}));

  // Reverting after a single change leaves no current state.
  Machine fresh(&entity);
  fresh.SetCurrentState(walk);
  // The state before walk was none, so the revert goes back to null.
  fresh.RevertToPreviousState();
  EXPECT_EQ(fresh.currentState(), nullptr);
  EXPECT_EQ(fresh.previousState(), walk);
}

TEST(FSMStateFactory, CachesCreatesAndWarns) {
  auto factory = std::make_shared<FSMStateFactory<Entity*>>(false);
  int made = 0;
  factory->RegisterCreator(StateID::Idle, [&] {
    ++made;
    return std::make_shared<IdleState>();
  });
  EXPECT_THROW(factory->RegisterCreator(StateID::Idle, [] { return nullptr; }),
               std::invalid_argument);
  auto cached = factory->GetState(StateID::Idle);
  EXPECT_EQ(factory->GetState(StateID::Idle), cached);
  EXPECT_NE(factory->GetState(StateID::Idle, true), cached);
  // The first request made one state and the forced one made another; the two plain repeats came
  // from the cache.
  EXPECT_EQ(made, 2);
  {
    base::ScopedLogCapture capture;
    EXPECT_EQ(factory->GetState(StateID::Missing), nullptr);
    // The warning shows the numeric value of the enumerator, here 9.
    EXPECT_TRUE(capture.Contains("Not Find State Creator For: 9"));
    // A null creator is refused with a warning, so Walk stays unknown and the lookup by ID further
    // down fails.
    factory->RegisterCreator(StateID::Walk, nullptr);
    EXPECT_TRUE(capture.Contains("Can not register null State Creator."));
  }

  auto always = std::make_shared<FSMStateFactory<Entity*>>(true);
  always->RegisterCreator(1, [] { return std::make_shared<IdleState>(); });
  // Both temporary pointers stay alive until the comparison is done, so two separate states cannot
  // share an address.
  EXPECT_NE(always->GetState(1), always->GetState(1));
  EXPECT_EQ(always->GetStateFromCache(1), nullptr);

  Entity entity;
  Machine machine(&entity);
  machine.set_stateFactory(factory);
  machine.SetCurrentStateByID(StateID::Idle);
  // Also shows that the forced state above did not replace the cached one.
  EXPECT_EQ(machine.currentState(), cached);
  base::ScopedLogCapture capture;
  machine.SetCurrentStateByID(StateID::Walk);
  EXPECT_TRUE(capture.Contains("Not Find State By ID:2"));
  // A failed lookup leaves the current state in place instead of clearing it.
  EXPECT_EQ(machine.currentState(), cached);
}

}  // namespace
}  // namespace TesselFramework
