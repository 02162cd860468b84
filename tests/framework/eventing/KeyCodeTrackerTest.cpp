/*
 * Tests how presses of the back key are turned into events and, if no listener handles them, into
 * a default action. A small behaviour polls the tracker once a frame, and the tests queue key
 * presses and run frames. The tracker sends BackKeyDown through the global event system. An
 * unhandled press opens or closes a press record, and the default listener runs when one is
 * opened.
 */
#include "framework/eventing/KeyCodeTracker.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

// Polls the tracker from the frame, as the game manager does once the game runs.
class Poller : public engine::Behaviour {
 public:
  explicit Poller(KeyCodeTracker* tracker) : tracker_(tracker) {}

 protected:
  void Update() override { tracker_->LateUpdate(); }

 private:
  KeyCodeTracker* tracker_;
};

struct BackListener {
  void OnBack(int32_t, EventArgs& args) {
    ++calls;
    // The first argument points to the press being sent. Calling Process on it marks the press as
    // handled, which keeps the tracker from acting on it afterwards.
    if (handles) std::any_cast<KeyCodeEventInfo*>(args.at(0))->Process();
  }
  int calls = 0;
  bool handles = false;
};

class KeyCodeTrackerTest : public FrameworkFixture {
 protected:
  KeyCodeTrackerTest() {
    engine::GameObject::Create("GameMgr")->AddComponent<Poller>(&tracker_);
    // The event system outlives the fixture, so the destructor has to take this handler out again,
    // or later sends would reach a destroyed listener.
    EnumEventSystem::S().Register(EngineEventID::BackKeyDown, Handler());
    tracker_.SetDefaultProcessListener([this] { ++defaults_; });
  }
  ~KeyCodeTrackerTest() override {
    EnumEventSystem::S().UnRegister(EngineEventID::BackKeyDown, Handler());
  }
  OnEvent Handler() { return {&listener_, &BackListener::OnBack}; }
  void Press() {
    // The key only goes down in the frame that follows, so queueing alone triggers nothing.
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Frame();
  }

  KeyCodeTracker tracker_;
  BackListener listener_;
  int defaults_ = 0;
};

TEST_F(KeyCodeTrackerTest, UnhandledPressesOpenAndClosePairs) {
  Press();
  EXPECT_EQ(listener_.calls, 1);
  EXPECT_TRUE(tracker_.hasPressRecord());
  EXPECT_EQ(defaults_, 1);
  // The second press closes the pair without the default action. The third opens a new one, so
  // three presses give two default calls.
  Press();
  EXPECT_FALSE(tracker_.hasPressRecord());
  EXPECT_EQ(defaults_, 1);
  Press();
  EXPECT_TRUE(tracker_.hasPressRecord());
  EXPECT_EQ(defaults_, 2);
}

TEST_F(KeyCodeTrackerTest, AHandledPressLeavesThePairAlone) {
  Press();  // opens a pair
  listener_.handles = true;
  Press();
  // The handled press reaches the listener but neither closes the open record nor runs the default
  // action.
  EXPECT_TRUE(tracker_.hasPressRecord());
  EXPECT_EQ(defaults_, 1);
  EXPECT_EQ(listener_.calls, 2);
}

TEST_F(KeyCodeTrackerTest, APressFiresOnceInTheFrameItWentDown) {
  Press();
  // Further frames without new input must not repeat the event.
  Frames(5);
  EXPECT_EQ(listener_.calls, 1);
  Frames(5);
  engine::Input::QueueKeyDown(engine::KeyCode::A);
  Frame();
  EXPECT_EQ(listener_.calls, 1) << "only Escape is the back key";
}

TEST(PressKeyRecordTest, TheWindowIsTwoSecondsOfTheSecondsField) {
  platform::Clock::SetTimeZone("UTC0");
  platform::Clock::SetManual(1'773'144'010'000);  // 12:00:10
  KeyCodeTracker::PressKeyRecord record;
  // Only the seconds within the minute are stored, so 12:00:10 gives 10. Two seconds later the
  // difference is 2 and still allowed; at 3 it is not.
  EXPECT_EQ(record.pressTime(), 10.0f);
  platform::Clock::Advance(2000);
  EXPECT_TRUE(record.canActionTime());
  platform::Clock::Advance(1000);
  EXPECT_FALSE(record.canActionTime());
  platform::Clock::SetManual(1'773'144'058'000);  // 12:00:58, then 12:01:00
  KeyCodeTracker::PressKeyRecord late;
  platform::Clock::Advance(2000);
  EXPECT_TRUE(late.canActionTime()) << "0 - 58 counts as within the window";
  // The clock and time zone are shared by the whole process, so later tests need them restored.
  platform::Clock::SetTimeZone("");
  platform::Clock::UseRealTime();
}

}  // namespace
}  // namespace TesselFramework
