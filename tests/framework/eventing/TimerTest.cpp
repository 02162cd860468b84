/*
 * Tests a timer service that runs callbacks after a delay, either in real time or in time scaled
 * by the engine. Frames are stepped by hand, and a counter records the number and time of each
 * call. Posting returns an id for Cancel, which stops answering to it once the item has gone back
 * to the pool. Further tests cover throwing callbacks, targets given as dates, and the event sent
 * when the local date changes.
 */
#include "framework/eventing/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "framework/app/ServiceHooks.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

// Records each call with the real time of the frame that made it.
struct Counter {
  void OnTick(int n) {
    calls.push_back(n);
    times.push_back(Timer::S()->currentUnScaleTime());
    // Thrown after the call has been recorded, so the failing call still shows up in the counts.
    if (n == throwOn) throw std::runtime_error("tick " + std::to_string(n));
    if (onTick) onTick(n);
  }
  Run<int> tick() { return {this, &Counter::OnTick}; }
  std::vector<int> calls;
  std::vector<float> times;
  int throwOn = -1;
  std::function<void(int)> onTick;
};

class TimerTest : public FrameworkFixture {
 protected:
  TimerTest() { Timer::S(); }
  ~TimerTest() override {
    // The hooks capture local variables of the test and the time scale is global, so neither may
    // outlast the test.
    ServiceHooks::Clear();
    engine::Time::set_timeScale(1);
  }
  Counter counter_;
};

TEST_F(TimerTest, RepeatsAreMeasuredFromThePassThatRanTheLastCall) {
  const int id = Timer::S()->Post2Really(counter_.tick(), 1.0f, 3);
  // A call needs strictly more than the delay to have passed. With 0.1 s frames the first comes at
  // 1.1 s, not 1.0, and the next is counted from there: 2.2, then 3.3.
  Frames(200, 0.1);
  EXPECT_EQ(counter_.calls, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(counter_.times.size(), 3u);
  EXPECT_NEAR(counter_.times[0], 1.1f, 0.01f);  // strictly after 1 s
  EXPECT_NEAR(counter_.times[1] - counter_.times[0], 1.1f, 0.01f);
  EXPECT_NEAR(counter_.times[2] - counter_.times[1], 1.1f, 0.01f);
  EXPECT_FALSE(Timer::S()->Cancel(id)) << "the item is back in the pool";
}

TEST_F(TimerTest, RepeatCountsOfZeroAndOneCallOnce) {
  Counter zero, one;
  Timer::S()->Post2Really(zero.tick(), 0.5f, 0);
  Timer::S()->Post2Really(one.tick(), 0.5f);
  Frames(100, 0.1);
  EXPECT_EQ(zero.calls, (std::vector<int>{1}));
  EXPECT_EQ(one.calls, (std::vector<int>{1}));
}

TEST_F(TimerTest, ADelayOfZeroFiresOnTheNextPassAndPostsFromACallbackWait) {
  Counter later;
  // If a new post could run in the pass that made it, a callback posting itself with no delay
  // would keep that pass going for ever.
  counter_.onTick = [&](int) { Timer::S()->Post2Really(later.tick(), 0.0f); };
  Timer::S()->Post2Really(counter_.tick(), 0.0f);
  EXPECT_TRUE(counter_.calls.empty());
  Frame();
  EXPECT_EQ(counter_.calls.size(), 1u);
  EXPECT_TRUE(later.calls.empty());
  Frame();
  EXPECT_EQ(later.calls.size(), 1u);
}

TEST_F(TimerTest, ScaledTimersStandStillAtTimeScaleZero) {
  Counter real;
  // A repeat count of -1 keeps the timer going until it is cancelled.
  Timer::S()->Post2Scale(counter_.tick(), 1.0f, -1);
  Timer::S()->Post2Really(real.tick(), 1.0f, -1);
  engine::Time::set_timeScale(0);
  Frames(50, 0.1);
  EXPECT_TRUE(counter_.calls.empty());
  EXPECT_EQ(real.calls.size(), 4u);  // at 1.1, 2.2, 3.3, 4.4 s
  engine::Time::set_timeScale(1);
  Frames(100, 0.1);
  // The 5 s spent at scale 0 do not count. The following 10 s of scaled time hold nine steps of
  // 1.1 s, the last at 9.9.
  EXPECT_EQ(counter_.calls.size(), 9u);
}

TEST_F(TimerTest, CancelStopsATimerEvenFromInsideItsOwnCallback) {
  int id = 0;
  // The callback takes id by reference because it is set up before the timer is posted and the id
  // is known.
  counter_.onTick = [&](int n) {
    if (n == 2) {
      EXPECT_TRUE(Timer::S()->Cancel(id));
    }
  };
  id = Timer::S()->Post2Really(counter_.tick(), 0.1f, -1);
  // Each frame is longer than the delay, so each would bring one call. The third brings none,
  // because the second call cancelled the timer.
  Frames(3, 0.11);
  EXPECT_EQ(counter_.calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Timer::S()->Cancel(id)) << "returned to the pool in the same pass";
  Frames(5, 0.11);
  EXPECT_EQ(counter_.calls.size(), 2u);

  Counter other;
  const int pending = Timer::S()->Post2Scale(other.tick(), 5.0f);
  EXPECT_TRUE(Timer::S()->Cancel(pending));
  // A cancelled item waits in the queue until a pass returns it to the pool, and until then its id
  // is still found.
  EXPECT_TRUE(Timer::S()->Cancel(pending)) << "cancelling again is harmless";
  Frames(100, 0.1);
  EXPECT_TRUE(other.calls.empty());
  EXPECT_FALSE(Timer::S()->Cancel(pending));
  EXPECT_FALSE(Timer::S()->Cancel(123456));
}

TEST_F(TimerTest, AThrowingCallbackIsReportedAndCancelled) {
  std::vector<std::string> crash;
  ServiceHooks::Install(
      [&](const std::string& m) { crash.push_back(m); },
      [&](const std::exception& e) { crash.push_back(std::string("ex:") + e.what()); }, nullptr);
  counter_.throwOn = 2;
  Counter neighbour;
  const int id = Timer::S()->Post2Really(counter_.tick(), 0.1f, 5);
  Timer::S()->Post2Really(neighbour.tick(), 0.1f, 5);
  base::ScopedLogCapture capture;
  Frames(20, 0.11);
  // Three of the five repeats are dropped after the throw in the second call.
  EXPECT_EQ(counter_.calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(neighbour.calls.size(), 5u) << "the other timers of the pass go on";
  EXPECT_FALSE(Timer::S()->Cancel(id));
  ASSERT_EQ(crash.size(), 2u);
  // The address and the way a compiler spells the method type vary, so only a prefix and a part of
  // the message are compared.
  EXPECT_EQ(crash[0].rfind("timer err:target0x", 0), 0u) << crash[0];
  EXPECT_NE(crash[0].find(",methodvoid (TesselFramework::(anonymous namespace)::Counter::*)(int)"),
            std::string::npos)
      << crash[0];
  EXPECT_EQ(crash[1], "ex:tick 2");
  EXPECT_EQ(capture.Text(), "tick 2\n");
}

void ThrowingFreeFunction(int) {
  throw std::runtime_error("free");
}

TEST_F(TimerTest, AThrowingFreeFunctionIsCancelledWithoutAReport) {
  std::vector<std::string> crash;
  ServiceHooks::Install([&](const std::string& m) { crash.push_back(m); }, nullptr, nullptr);
  base::ScopedLogCapture capture;
  const int id =
      Timer::S()->Post2Really(TesselFramework::Run<int>(&ThrowingFreeFunction), 0.1f, -1);
  Frames(5, 0.11);
  EXPECT_FALSE(Timer::S()->Cancel(id));
  EXPECT_TRUE(crash.empty());
  EXPECT_EQ(capture.Text(), "");
}

TEST_F(TimerTest, DateTimeTargetsUseWholeSecondsFromNow) {
  const int64_t nowMs = platform::Clock::NowUnixMs();
  auto at = [&](int64_t offsetMs) {
    // Dates count in ticks of 100 ns, so milliseconds are multiplied by 10,000. The local offset
    // is added because the value is marked as local time.
    return base::DateTime(base::DateTime::UnixEpochTicks +
                              (nowMs + offsetMs + platform::Clock::LocalOffsetMs(nowMs)) * 10'000,
                          base::DateTimeKind::Local);
  };
  Counter ahead, longPast, shortPast;
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  Timer::S()->Post2Really(ahead.tick(), at(2900));      // 2 s, truncated
  // Truncation goes towards zero: -1.5 s becomes -1, which is in the past and warns, while -0.2 s
  // becomes 0 and is an ordinary delay of nothing.
  Timer::S()->Post2Really(longPast.tick(), at(-1500));  // warning, next pass
  EXPECT_EQ(capture.Text(), "Timer Set Pass Time...\n");
  Timer::S()->Post2Really(shortPast.tick(), at(-200));  // next pass, no warning
  EXPECT_EQ(capture.Text(), "Timer Set Pass Time...\n");
  Frame(0.05);
  EXPECT_EQ(longPast.calls.size(), 1u);
  EXPECT_EQ(shortPast.calls.size(), 1u);
  // The frame before plus these 39 make exactly 2.0 s, so one more is needed to pass it.
  Frames(39, 0.05);  // 2.0 s: not yet (strictly later)
  EXPECT_TRUE(ahead.calls.empty());
  Frame(0.05);
  EXPECT_EQ(ahead.calls.size(), 1u);
}

// Counts OnDateUpdate on the global event system.
struct DateWatcher {
  void OnDate(int32_t, EventArgs&) { ++count; }
  int count = 0;
};

class TimerDateTest : public FrameworkFixture {
 protected:
  void StartAt(int64_t utcMs) {
    // In this notation the number is what must be added to local time to reach UTC, so -3 means
    // three hours ahead.
    platform::Clock::SetTimeZone("<+03>-3");  // 3 hours ahead of UTC, no daylight saving
    // Zone and clock are set before the restart, so that the timer starts out with the intended
    // local date.
    platform::Clock::SetManual(utcMs);
    Restart();
    Timer::S();
    EnumEventSystem::S().Register(EngineEventID::OnDateUpdate,
                                  OnEvent(&watcher_, &DateWatcher::OnDate));
  }
  ~TimerDateTest() override {
    EnumEventSystem::S().UnRegister(EngineEventID::OnDateUpdate,
                                    OnEvent(&watcher_, &DateWatcher::OnDate));
    platform::Clock::SetTimeZone("");
  }
  DateWatcher watcher_;
};

TEST_F(TimerDateTest, LocalMidnightIsNoticedWithinAMinute) {
  StartAt(1'773'176'370'000);  // 2026-03-10 20:59:30 UTC, 23:59:30 local
  // Local midnight passes after 30 s, but the date is compared only once a minute, so nothing is
  // sent yet.
  Frames(59, 1.0);
  EXPECT_EQ(watcher_.count, 0) << "the first check runs after 60 s";
  Frames(2, 1.0);
  EXPECT_EQ(watcher_.count, 1);
  // Long enough for two more checks, which must find the new date already noted.
  Frames(130, 1.0);
  EXPECT_EQ(watcher_.count, 1) << "one change, one event";
}

TEST_F(TimerDateTest, TheSameDayOfTheYearAYearLaterIsANewDate) {
  StartAt(1'773'144'000'000);  // 2026-03-10 12:00 UTC, day 69
  Frames(61, 1.0);
  EXPECT_EQ(watcher_.count, 0);
  // No 29 February lies in between, so 365 days lead to the same day number. Comparing that number
  // without the year would miss the change.
  platform::Clock::Advance(int64_t{365} * 24 * 3600 * 1000);  // 2027-03-10, day 69 again
  Frames(61, 1.0);
  EXPECT_EQ(watcher_.count, 1);
}

}  // namespace
}  // namespace TesselFramework
