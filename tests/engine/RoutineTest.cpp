/*
 * Checks when routines, written as C++ coroutines, start, wait, resume and end within the engine's
 * frame. A test starts a routine on a behaviour, drives time with the fixture's Frame, and
 * compares the order of entries in a shared log, or counters and times that the routine writes
 * through pointers. Those targets live outside the coroutine frame, so they can still be read once
 * the routine has been stopped and its frame destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/DebugLog.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using ::testing::ElementsAre;

// A plain host for routines; it notes its Update and LateUpdate so tests see where a step runs.
class Host : public Behaviour {
 public:
  // The log is borrowed, not owned, and must outlive the host.
  explicit Host(std::vector<std::string>* log) : log(log) {}

 protected:
  void Update() override { log->push_back("Update"); }
  void LateUpdate() override { log->push_back("LateUpdate"); }

 private:
  std::vector<std::string>* log;
};

// Notes its destruction: a stopped routine's frame must be destroyed.
struct Sentinel {
  explicit Sentinel(int* destroyed) : count(destroyed) {}
  // As a local of a coroutine it lives in the coroutine's frame, so this also runs when a
  // suspended routine is destroyed without reaching its end.
  ~Sentinel() { ++*count; }
  int* count;
};

// The constructor runs one frame and then clears the log, so a test starts with a host that is
// already updating and sees only entries from its own frames.
class Routines : public EngineFixture {
 protected:
  Routines() {
    host_ = GameObject::Create("host")->AddComponent<Host>(&log);
    Frame();  // started
    log.clear();
  }
  Host* host_ = nullptr;
};

// Three steps with two waits between them, so it takes two frames after the start to finish.
Routine Steps(std::vector<std::string>* log) {
  log->push_back("step 1");
  co_await engine::WaitFrame();
  log->push_back("step 2");
  co_await engine::WaitFrame();
  log->push_back("step 3");
}

TEST_F(Routines, FirstStepRunsInsideStartAndTheRestAfterUpdate) {
  RoutineHandle h = host_->StartCoroutine(Steps(&log));
  EXPECT_THAT(log, ElementsAre("step 1"));
  EXPECT_TRUE(h.IsRunning());
  Frame();
  Frame();
  // The resumed steps fall between Update and LateUpdate of their frame.
  EXPECT_THAT(log, ElementsAre("step 1", "Update", "step 2", "LateUpdate", "Update", "step 3",
                               "LateUpdate"));
  EXPECT_FALSE(h.IsRunning());
}

// Started during Update: waiting one frame means the next frame, not this frame's pass.
class StartsInUpdate : public Behaviour {
 public:
  explicit StartsInUpdate(std::vector<std::string>* log) : log(log) {}

 protected:
  void Update() override {
    // The frame check makes this start one routine only, although Update runs each frame.
    if (Time::frameCount() == startFrame_) StartCoroutine(Steps(log));
  }

 public:
  int64_t startFrame_ = 0;

 private:
  using Time = engine::Time;
  std::vector<std::string>* log;
};

TEST_F(Routines, OneFrameWaitStartedInUpdateResumesNextFrame) {
  auto* b = GameObject::Create("b")->AddComponent<StartsInUpdate>(&log);
  // The count goes up with the next Frame, so the routine starts in that frame's Update.
  b->startFrame_ = engine::Time::frameCount() + 1;
  Frame();
  // "Update" is logged by host_, since this behaviour logs nothing itself. The routine pass still
  // follows in this frame, and "step 2" here would mean that it had resumed the new wait too
  // early.
  EXPECT_THAT(log, ElementsAre("Update", "step 1", "LateUpdate"));
  log.clear();
  Frame();
  EXPECT_THAT(log, ElementsAre("Update", "step 2", "LateUpdate"));
}

// Times are stored in order of resuming, not of starting, so a shorter wait started later comes
// first.
Routine WaitScaled(float seconds, std::vector<float>* resumedAt) {
  co_await engine::WaitForSeconds(seconds);
  resumedAt->push_back(engine::Time::time());
}

Routine WaitReal(double seconds, std::vector<double>* resumedAt) {
  co_await engine::WaitForSecondsRealtime(seconds);
  resumedAt->push_back(engine::Time::realtimeSinceStartup());
}

TEST_F(Routines, ScaledSecondsAreDueWhenTimeReachesStartPlusDelay) {
  std::vector<float> at;
  float start = engine::Time::time();
  host_->StartCoroutine(WaitScaled(0.1f, &at));
  host_->StartCoroutine(WaitScaled(0, &at));  // still waits for the next frame
  EXPECT_TRUE(at.empty());
  Frame(0.05);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_FLOAT_EQ(at[0], start + 0.05f);
  // Elapsed time is now about 0.09, short of 0.1; the next 0.02 takes it past the delay. Resuming
  // happens on a frame, so the time may overshoot, hence the GE below.
  Frame(0.04);
  EXPECT_EQ(at.size(), 1u);
  Frame(0.02);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1], start + 0.1f);
}

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  std::vector<float> scaled;
  std::vector<double> real;
  host_->StartCoroutine(WaitScaled(0.1f, &scaled));
  host_->StartCoroutine(WaitReal(0.1, &real));
  engine::Time::set_timeScale(0);
  // Half a second of real time passes, well over the 0.1 of both waits, while scaled time stands
  // still.
  Frames(10, 0.05);
  EXPECT_TRUE(scaled.empty());
  EXPECT_EQ(real.size(), 1u);
  engine::Time::set_timeScale(1);
  // 3 x 0.05 = 0.15 scaled seconds, enough for the held wait to run out.
  Frames(3, 0.05);
  EXPECT_EQ(scaled.size(), 1u);
}

Routine EndOfFrame(std::vector<std::string>* log) {
  co_await engine::WaitForEndOfFrame();
  log->push_back("end of frame");
  // This wait begins during the end-of-frame pass itself and must last until the next frame's
  // pass.
  co_await engine::WaitForEndOfFrame();
  log->push_back("end of next frame");
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterRenderingEachFrame) {
  // Logging the Layout phase shows that the wait resumes after it, not merely after LateUpdate.
  auto hook = engine_->AddHook(engine::FramePhase::Layout, [&] { log.push_back("layout"); });
  host_->StartCoroutine(EndOfFrame(&log));
  Frame();
  Frame();
  EXPECT_THAT(log, ElementsAre("Update", "LateUpdate", "layout", "end of frame", "Update",
                               "LateUpdate", "layout", "end of next frame"));
}

Routine Until(bool* flag, std::vector<std::string>* log) {
  // The lambda holds the pointer, so each check reads the flag's current value.
  co_await engine::WaitUntil([flag] { return *flag; });
  log->push_back("until");
  co_await engine::WaitWhile([flag] { return *flag; });
  log->push_back("while");
}

TEST_F(Routines, ConditionsAreCheckedEachFrameAndSkipTheWaitWhenAlreadyMet) {
  bool flag = false;
  host_->StartCoroutine(Until(&flag, &log));
  Frames(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "until"), 0);
  flag = true;
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "until"), 1);
  flag = false;
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "while"), 1);

  log.clear();
  flag = true;
  host_->StartCoroutine(Until(&flag, &log));  // true at once: no wait
  // The flag is still true, so the routine now sits in WaitWhile and "while" must not appear.
  EXPECT_THAT(log, ElementsAre("until"));
}

Routine Child(std::vector<std::string>* log, int frames) {
  log->push_back("child start");
  // With 0 frames the child never suspends and runs through in one go.
  for (int i = 0; i < frames; ++i)
    co_await engine::WaitFrame();
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log, int childFrames) {
  log->push_back("parent start");
  // The child's first step runs inside the parent's current step, without a frame between them.
  co_await Child(log, childFrames);
  log->push_back("parent after child");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  host_->StartCoroutine(Parent(&log, 0));
  EXPECT_THAT(log, ElementsAre("parent start", "child start", "child end", "parent after child"));
  log.clear();
  host_->StartCoroutine(Parent(&log, 2));
  Frame();
  // The first frame used up one of the child's two waits, which leaves no entry between Update and
  // LateUpdate.
  EXPECT_THAT(log, ElementsAre("parent start", "child start", "Update", "LateUpdate"));
  log.clear();
  Frame();
  // The parent goes on in the same pass in which the child ends.
  EXPECT_THAT(log, ElementsAre("Update", "child end", "parent after child", "LateUpdate"));
}

Routine AwaitHandle(RoutineHandle other, std::vector<std::string>* log) {
  co_await other;
  log->push_back("other ended");
}

TEST_F(Routines, AwaitingAHandleContinuesWhenThatRoutineEndsOrIsStopped) {
  RoutineHandle child = host_->StartCoroutine(Child(&log, 3));
  host_->StartCoroutine(AwaitHandle(child, &log));
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "other ended"), 0);
  // Stopped with waits left, so the child never logs its end. The waiter goes on all the same:
  // awaiting a handle does not tell a finished routine from a stopped one.
  child.Stop();
  EXPECT_EQ(std::count(log.begin(), log.end(), "other ended"), 0);  // at the next pass
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "other ended"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "child end"), 0);
}

// It never ends by itself, so a rise in destroyed can only come from stopping it.
Routine Forever(int* destroyed, int* steps) {
  Sentinel sentinel(destroyed);
  while (true) {
    ++*steps;
    co_await engine::WaitFrame();
  }
}

TEST_F(Routines, StoppedByHandleByStopAllAndByDisable) {
  int destroyed = 0, steps = 0;
  RoutineHandle a = host_->StartCoroutine(Forever(&destroyed, &steps));
  RoutineHandle b = host_->StartCoroutine(Forever(&destroyed, &steps));
  RoutineHandle c = host_->StartCoroutine(Forever(&destroyed, &steps));
  host_->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_EQ(destroyed, 1);  // its frame (and the sentinel in it) is gone at once
  host_->StopAllCoroutines();
  // One from the handle, plus b and c.
  EXPECT_EQ(destroyed, 3);
  EXPECT_FALSE(b.IsRunning());
  EXPECT_FALSE(c.IsRunning());

  host_->StartCoroutine(Forever(&destroyed, &steps));
  host_->set_enabled(false);
  EXPECT_EQ(destroyed, 4);
  // Reset so that any step counted from here on would come from a routine revived by enabling.
  steps = 0;
  host_->set_enabled(true);
  Frames(2);
  EXPECT_EQ(steps, 0);  // re-enabling does not bring it back

  host_->StartCoroutine(Forever(&destroyed, &steps));
  host_->gameObject()->SetActive(false);
  EXPECT_EQ(destroyed, 5);
  // The scheduler must not keep entries for stopped routines either.
  EXPECT_EQ(engine_->routines().runningCount(), 0u);
}

TEST_F(Routines, StoppedWhenTheObjectIsDestroyedAndRefusedOnDisabledBehaviours) {
  int destroyed = 0, steps = 0;
  RoutineHandle h = host_->StartCoroutine(Forever(&destroyed, &steps));
  engine::Destroy(host_->gameObject());
  // The object's removal is checked after a full frame, not straight after Destroy.
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(destroyed, 1);

  auto* other = GameObject::Create("other")->AddComponent<Host>(&log);
  other->set_enabled(false);
  base::ScopedLogCapture capture;
  int stepsBefore = steps;
  // Calling Forever only creates the routine; its body begins when StartCoroutine runs it, so a
  // refusal leaves steps untouched.
  RoutineHandle refused = other->StartCoroutine(Forever(&destroyed, &steps));
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_EQ(steps, stepsBefore);  // not even its first step ran
  EXPECT_TRUE(capture.Contains("cannot start"));
}

// Stops its own routines from inside one of them.
class SelfStopper : public Behaviour {
 public:
  Routine Run(int* destroyed) {
    Sentinel sentinel(destroyed);
    co_await engine::WaitFrame();
    // The frame being stopped is the one now executing, so it cannot be destroyed until this step
    // suspends; the sentinel and locals stay valid up to the next co_await.
    StopAllCoroutines();
    ran_after_stop_ = true;  // the step finishes; the routine never resumes
    co_await engine::WaitFrame();
    resumed_ = true;
  }
  // These flags belong to the behaviour, not the coroutine frame, so the test can read them after
  // the routine is gone.
  bool ran_after_stop_ = false;
  bool resumed_ = false;
};

TEST_F(Routines, ARoutineCanStopItselfMidStep) {
  auto* b = GameObject::Create("s")->AddComponent<SelfStopper>();
  int destroyed = 0;
  RoutineHandle h = b->StartCoroutine(b->Run(&destroyed));
  // The first frame runs the step that stops; the other two would give a wrongly kept routine the
  // chance to resume.
  Frames(3);
  EXPECT_TRUE(b->ran_after_stop_);
  EXPECT_FALSE(b->resumed_);
  // Exactly one: the delayed destruction must happen, and not twice.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(h.IsRunning());
}

Routine Throws() {
  // Waiting first makes the exception arise in the scheduler's pass, not inside StartCoroutine.
  co_await engine::WaitFrame();
  throw std::runtime_error("routine broke");
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  base::ScopedLogCapture capture;
  RoutineHandle bad = host_->StartCoroutine(Throws());
  // Started after the failing routine and with five waits, so it must still be running after one
  // frame if the exception stayed contained.
  RoutineHandle good = host_->StartCoroutine(Child(&log, 5));
  Frame();
  EXPECT_TRUE(capture.Contains("routine broke"));
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
}

}  // namespace
}  // namespace enginetest
