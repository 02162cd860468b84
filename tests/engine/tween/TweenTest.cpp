// Tween timing: eases over time, loops, delays, callbacks, control, unscaled time, recycling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "engine/shared/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

// The tests drive value with tweens and move time mostly by frames of 0.25 s, which add up without
// rounding, so the end of a loop falls exactly on a frame.
class TweenTest : public EngineFixture {
 protected:
  // A float from 0 towards end, its value in value.
  Tween Float(float end, float duration) {
    // The start comes from the getter, so a test that makes another tween and counts on a start at
    // 0 has to reset value first. Both lambdas hold the fixture by pointer.
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0;
  std::vector<std::string> calls;
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
  Float(10, 1);
  Frames(2, 0.25);
  // OutQuad is 1 - (1 - t) squared: at 0.5 that is 0.75, times 10.
  EXPECT_NEAR(value, 7.5f, 1e-5);  // OutQuad at 0.5
  Frames(2, 0.25);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(Tweens::TotalActive(), 0);  // auto-killed
}

TEST_F(TweenTest, EasedValuesOverTime) {
  struct Case {
    Ease ease;
    float overshoot, period;  // 0 0: the defaults
    double at;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0, 0, 0.25, 2.5f},
      {Ease::OutBack, 0, 0, 0.5, 10.876975f},
      {Ease::OutElastic, 0.1f, 0.3f, 0.5, 10.15625f},
      {Ease::InOutSine, 0, 0, 0.25, 1.4644661f},
  };
  for (const Case& c : cases) {
    value = 0;
    Tween t = Float(10, 1);
    // An overshoot of 0 selects the defaults, so a period given without an overshoot would be
    // ignored.
    if (c.overshoot != 0) {
      t.SetEase(c.ease, c.overshoot, c.period);
    } else {
      t.SetEase(c.ease);
    }
    // The time is cut down to whole frames, so at has to be a multiple of 0.25: 0.5 gives two
    // frames.
    Frames(static_cast<int>(c.at / 0.25), 0.25);
    EXPECT_NEAR(value, c.expected, 1e-4) << base::EnumName(c.ease);
    // The tween is not finished yet; left alive, it would go on writing value during the next
    // case.
    t.Kill();
  }
}

TEST_F(TweenTest, YoyoLoopsGoBackAndCountEachLoop) {
  Float(1, 1)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo)
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"));
  Frames(2, 0.25);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  Frames(3, 0.25);  // 1.25 s: the second loop runs backwards
  EXPECT_NEAR(value, 0.75f, 1e-5);
  EXPECT_THAT(calls, testing::ElementsAre("step"));
  Frames(5, 0.25);  // 2.5 s
  EXPECT_NEAR(value, 0.5f, 1e-5);
  Frames(2, 0.25);  // 3 s: the third loop ends forwards
  EXPECT_EQ(value, 1);
  // The last loop reports its step like the others, and only then does the tween complete.
  EXPECT_THAT(calls, testing::ElementsAre("step", "step", "step", "complete"));
}

TEST_F(TweenTest, YoyoMirrorsTheEase) {
  Float(1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Frames(5, 0.25);  // 1.25 s: backwards, a quarter in: InQuad at 0.75
  // 0.75 squared is 0.5625. An ease begun afresh for the way back would give 1 - 0.25 squared =
  // 0.9375 instead.
  EXPECT_NEAR(value, 0.5625f, 1e-5);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
  Tween restart = Float(2, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
  Frames(5, 0.25);
  // At 1.25 s the second loop has begun again from 0 and is a quarter of the way to 2.
  EXPECT_NEAR(value, 0.5f, 1e-5);
  restart.Kill();

  value = 0;
  Float(2, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Frames(6, 0.25);  // 1.5 s: the second loop goes from 2 to 4
  EXPECT_NEAR(value, 3, 1e-5);
  Frames(6, 0.25);
  // Three loops of 2 each add up to 6, well past the end value given to Float.
  EXPECT_NEAR(value, 6, 1e-5);
}

TEST_F(TweenTest, DelayIsWaitedOnceNotInEveryLoop) {
  Tween t = Float(1, 1)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .SetLoops(2, LoopType::Restart)
                .OnStart(Note("start"))
                .OnComplete(Note("complete"));
  Frame(0.25);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(calls.empty());
  Frames(3, 0.25);  // 1 s: half of the first loop
  EXPECT_NEAR(value, 0.5f, 1e-5);
  // OnStart waits for the delay to pass; it had not run after the first frame.
  EXPECT_THAT(calls, testing::ElementsAre("start"));
  Frames(4, 0.25);  // 2 s: half of the second loop, no second delay
  EXPECT_NEAR(value, 0.5f, 1e-5);
  // Of the 2 s, 0.5 went to the delay; the other 1.5 s make one whole loop and half of the next.
  EXPECT_EQ(t.CompletedLoops(), 1);
  Frames(2, 0.25);  // 2.5 s
  EXPECT_THAT(calls, testing::ElementsAre("start", "complete"));
}

TEST_F(TweenTest, CallbacksRunInOrder) {
  Float(1, 0.5f)
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(4, 0.25);
  // Each loop takes two frames. In the frame that ends a loop the update comes before the step,
  // and the last step is followed by complete and then kill, all in that frame.
  EXPECT_THAT(calls, testing::ElementsAre("start", "update", "update", "step", "update", "update",
                                          "step", "complete", "kill"));
}

TEST_F(TweenTest, OneLongFrameRunsEveryPassedLoop) {
  int steps = 0;
  Float(1, 0.05f).SetLoops(4).OnStepComplete([&] { ++steps; });
  Frame(0.25);
  // The four loops take 0.2 s together, less than this one frame, yet each has to report its own
  // step.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsOnTheNextOne) {
  Tween t;
  auto hook = engine_->AddHook(
      engine::FramePhase::Update,
      [&] {
        // The handle tests false while it is empty, so the tween is made in the first frame only
        // and the second frame leaves it running.
        if (!t) t = Float(1, 1).SetEase(Ease::Linear);
      },
      -1);
  Frame(0.25);
  // Had the tween been stepped in the frame that made it, value would be 0.25 here.
  EXPECT_EQ(value, 0);
  Frame(0.25);
  EXPECT_NEAR(value, 0.25f, 1e-5);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  float scaled = 0;
  // The counterpart on scaled time: it has to stand still in the same frames in which the unscaled
  // tween moves.
  Tweens::FromTo(0.0f, 1.0f, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Float(1, 1).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::set_timeScale(0);
  Frames(2, 0.25);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  engine::Time::set_timeScale(1);
}

TEST_F(TweenTest, TimeScaleOfATweenAndOfAll) {
  Float(1, 1).SetEase(Ease::Linear).SetTimeScale(2);
  Frame(0.25);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  Tweens::set_timeScale(0.5f);
  Frame(0.25);
  // The two scales multiply: 0.25 s x 2 x 0.5 adds 0.25 to the 0.5 reached before.
  EXPECT_NEAR(value, 0.75f, 1e-5);
}

TEST_F(TweenTest, KillCompletePausePlay) {
  Tween a = Float(1, 1).SetEase(Ease::Linear).OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
  Frame(0.25);
  a.Pause();
  Frames(2, 0.25);
  EXPECT_NEAR(value, 0.25f, 1e-5);
  EXPECT_TRUE(a.IsActive());
  EXPECT_FALSE(a.IsPlaying());
  // The time spent paused is not made up: one more frame takes value from 0.25 to 0.5.
  a.Play();
  Frame(0.25);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  // Complete works at once, without a frame: it sets the end value, then runs OnComplete and,
  // through auto-kill, OnKill.
  a.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(a.IsComplete());
  EXPECT_FALSE(a.IsActive());
  EXPECT_THAT(calls, testing::ElementsAre("a.complete", "a.kill"));

  calls.clear();
  value = 0;
  Tween b = Float(1, 1).OnComplete(Note("b.complete")).OnKill(Note("b.kill"));
  Frame(0.25);
  b.Kill();
  // A plain kill leaves the value where it stands and skips OnComplete, so the later frames must
  // not change it.
  float held = value;
  Frames(4, 0.25);
  EXPECT_EQ(value, held);
  EXPECT_THAT(calls, testing::ElementsAre("b.kill"));
  b.Kill();  // twice: nothing
  EXPECT_THAT(calls, testing::ElementsAre("b.kill"));

  // Kill(true) completes first.
  calls.clear();
  Tween c = Float(5, 1).OnComplete(Note("c.complete"));
  c.Kill(true);
  EXPECT_EQ(value, 5);
  EXPECT_THAT(calls, testing::ElementsAre("c.complete"));
}

TEST_F(TweenTest, WithoutAutoKillACompleteTweenStays) {
  Tween t = Float(1, 0.5f).SetAutoKill(false);
  Frames(4, 0.25);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(Tweens::TotalActive(), 1);
  // A finished tween that is kept still counts as active, but no longer as playing.
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenTest, EndlessLoopsCompleteAtTheEndOfTheLoopUnderWay) {
  int steps = 0;
  Tween t = Float(1, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Frames(9, 0.25);  // 2.25 s
  EXPECT_NEAR(value, 0.25f, 1e-5);
  EXPECT_EQ(steps, 2);
  // The tween has no last loop to jump to, so Complete finishes the third one, at 0.25 now. That
  // adds one step, and auto-kill then ends the tween.
  t.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CustomEases) {
  // A curve that overshoots to 2 halfway.
  Float(10, 1).SetEase(engine::AnimationCurve::Polyline({{0, 0}, {0.5f, 2}, {1, 1}}));
  Frames(2, 0.25);
  // The curve's 2 is applied as it is, not cut to 1: twice the way to 10 is 20.
  EXPECT_NEAR(value, 20, 1e-4);
  // The curve's tween has half its time left and would otherwise write value along with the next
  // one.
  Tweens::KillAll();
  value = 0;
  Float(10, 1).SetEase([](float t) { return t * t * t; });
  Frames(2, 0.25);
  EXPECT_NEAR(value, 1.25f, 1e-4);
}

TEST_F(TweenTest, IntegersAreRounded) {
  std::vector<int> seen;
  Tweens::FromTo(0, 10, 1, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Frames(4, 0.25);
  // The raw values are 2.5, 5, 7.5 and 10. The first one tells the rounding rules apart: rounding
  // halves to even would give 2.
  EXPECT_THAT(seen, testing::ElementsAre(3, 5, 8, 10));  // 2.5 rounds away from zero
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  base::ScopedLogCapture log;
  // The callback throws whenever it is called, and the tween must still reach its end and
  // complete.
  Float(1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete(Note("complete"));
  Frames(2, 0.25);
  EXPECT_TRUE(log.Contains("OnUpdate callback: boom"));
  EXPECT_THAT(calls, testing::ElementsAre("complete"));
}

TEST_F(TweenTest, AThrowingSetterEndsOnlyItsTween) {
  base::ScopedLogCapture log;
  Tweens::FromTo(0.0f, 1.0f, 1, [](float) { throw std::runtime_error("stale"); });
  Float(1, 0.5f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_TRUE(log.Contains("a tween failed and stops: stale"));
  // The other tween still takes its step in the very frame in which the setter throws.
  EXPECT_NEAR(value, 0.5f, 1e-5);
  Frame(0.25);
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, RecycledTweensDetachTheirOldHandles) {
  Tweens::Setup(true, true, engine::TweenLogLevel::ErrorsOnly);
  Tween first = Float(1, 0.25f);
  EXPECT_TRUE(first.IsActive());
  Frame(0.25);
  EXPECT_TRUE(first.empty());  // killed and recycled
  Tween second = Float(2, 0.25f);
  // The second tween lives in the storage of the first, so the old handle has to notice the change
  // by itself; otherwise first.Kill() below would end the wrong tween.
  EXPECT_EQ(second.core(), first.core());  // same storage
  EXPECT_FALSE(first.IsActive());
  first.Kill();  // a stale handle reaches nothing
  EXPECT_TRUE(second.IsActive());
  Frame(0.25);
  EXPECT_EQ(value, 2);

  // Without recycling a finished tween keeps answering.
  Tweens::set_defaultRecyclable(false);
  Tween third = Float(3, 0.25f);
  Frame(0.25);
  EXPECT_FALSE(third.empty());
  EXPECT_TRUE(third.IsComplete());
}

TEST_F(TweenTest, TweensAndSettingsEndWithTheirEngine) {
  Tweens::set_defaultEase(Ease::Linear);
  bool killed = false;
  Tween endless = Float(1, 1).SetLoops(-1).OnKill([&] { killed = true; });
  EXPECT_EQ(Tweens::TotalActive(), 1);
  engine_.reset();
  // Without an engine there are no tweens to reach, and none can be made.
  EXPECT_EQ(Tweens::TotalActive(), 0);
  EXPECT_FALSE(endless.IsActive());
  EXPECT_THROW(Float(2, 1), std::logic_error);
  engine_ = std::make_unique<engine::Engine>();
  EXPECT_EQ(Tweens::TotalActive(), 0);
  // The Linear default set above went with the old engine; the new one starts from OutQuad again.
  EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
  EXPECT_FALSE(killed);  // they went without callbacks
  endless.Kill();        // a stale handle reaches nothing
  EXPECT_FALSE(killed);
}

TEST_F(TweenTest, ManualUpdateWithoutAFrame) {
  Float(1, 1).SetEase(Ease::Linear);
  Tweens::Update(0.5f, 0.5f);
  // Half of the 1 s duration is passed in directly, so the linear tween stands halfway.
  EXPECT_NEAR(value, 0.5f, 1e-5);
}

}  // namespace
}  // namespace enginetest
