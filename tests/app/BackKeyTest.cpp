// The back key of a script reaches the framework's back-key tracker as BackKeyDown.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "app/ScriptRunner.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/KeyCodeTracker.h"
#include "platform/Clock.h"
#include "tests/support/TrackerPoller.h"

namespace apptest {
namespace {

using TesselFramework::EngineEventID;
using TesselFramework::EnumEventSystem;
using TesselFramework::EventArgs;
using TesselFramework::KeyCodeEventInfo;
using TesselFramework::KeyCodeTracker;

using testsupport::TrackerPoller;

struct BackCounter {
  void OnBack(int32_t, EventArgs& args) {
    ++presses;
    // The cast throws if the first argument holds another type, so withInfo counts the presses
    // that carried a non-null key info pointer.
    if (std::any_cast<KeyCodeEventInfo*>(args.at(0)) != nullptr) ++withInfo;
  }
  int presses = 0;
  int withInfo = 0;
};

TEST(BackKeyTest, TheScriptsBackStepRaisesBackKeyDownOnce) {
  // Takes the clock off real time, so the machine's speed does not enter into the test; the last
  // line hands it back for later tests.
  platform::Clock::SetManual(1'773'144'000'000);
  engine::RegisterEngineTypes();
  auto engine = std::make_unique<engine::Engine>();
  KeyCodeTracker tracker;
  engine::GameObject::Create("Poller")->AddComponent<TrackerPoller>(&tracker);
  BackCounter counter;
  const TesselFramework::OnEvent listener(&counter, &BackCounter::OnBack);
  EnumEventSystem::S().Register(EngineEventID::BackKeyDown, listener);

  app::Script::Result script = app::Script::Parse("frames 2\nback\nframes 3\n", "back.txt");
  ASSERT_TRUE(script.ok()) << script.error;
  app::ScriptRunner runner(std::move(script.steps), {});
  runner.Attach(*engine);
  // The limit of ten steps ends the loop even if the script never finishes.
  for (int i = 0; i < 10 && !runner.finished(); ++i)
    engine->Step(1.0 / 60);
  // One step beyond the script, so a second event raised late would still be counted.
  engine->Step(1.0 / 60);

  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(counter.withInfo, 1);
  EXPECT_TRUE(tracker.hasPressRecord()) << "nobody handled it: the press opened a pair";
  // The event system is shared and the counter lives on this stack, so the listener must be
  // removed before the test returns.
  EnumEventSystem::S().UnRegister(EngineEventID::BackKeyDown, listener);
  // The engine was declared before the tracker and would outlive it; resetting it here removes the
  // poller, which was given the tracker's address, while the tracker still exists.
  engine.reset();
  platform::Clock::UseRealTime();
}

}  // namespace
}  // namespace apptest
