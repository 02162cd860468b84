// Sequences: append, join, insert, intervals, callbacks, loops, easing the whole timeline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

// The tweens write to x and y in the fixture and the callbacks add to its list. Easing is linear,
// so expected values follow from simple proportion.
class SequenceTest : public EngineFixture {
 protected:
  // Only the end value is given. The start is read through the getter when the tween begins, not
  // when it is built, so an appended X(20, ...) sets out from where the one before it stopped.
  Tween X(float end, float duration) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween Y(float end, float duration) {
    return Tweens::To([this] { return y; }, [this](float v) { y = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  float x = 0, y = 0;
  std::vector<std::string> calls;
  // The text is copied into the callback, which runs long after the argument is gone.
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacks) {
  Sequence s = Tweens::NewSequence();
  s.Append(X(10, 1))                   // 0 .. 1
      .Join(Y(10, 0.5f))               // 0 .. 0.5
      .AppendInterval(0.5f)            // 1 .. 1.5
      .AppendCallback(Note("at 1.5"))  // 1.5
      .Append(X(20, 0.5f))             // 1.5 .. 2, from wherever x is then
      .Insert(0.25f, Tweens::FromTo(0.0f, 1.0f, 0.25f, [this](float) {}).OnStart(Note("ins")));
  s.OnComplete(Note("done"));
  // Only the appended parts add up here: 1 + 0.5 + 0.5. The joined and inserted tweens end earlier
  // and do not lengthen the sequence.
  EXPECT_FLOAT_EQ(s.Duration(), 2);

  Frame(0.25);
  EXPECT_NEAR(x, 2.5f, 1e-4);
  EXPECT_NEAR(y, 5, 1e-4);
  Frame(0.25);
  EXPECT_THAT(calls, testing::ElementsAre("ins"));
  EXPECT_NEAR(y, 10, 1e-4);
  Frames(3, 0.25);  // 1.25: in the interval
  EXPECT_NEAR(x, 10, 1e-4);
  EXPECT_THAT(calls, testing::ElementsAre("ins"));
  Frame(0.25);  // 1.5
  EXPECT_THAT(calls, testing::ElementsAre("ins", "at 1.5"));
  Frame(0.25);  // 1.75
  // Halfway from 10 to 20, which shows that the second tween started from 10 and not from the 0
  // that x held when it was built.
  EXPECT_NEAR(x, 15, 1e-4);
  Frame(0.25);  // 2
  EXPECT_NEAR(x, 20, 1e-4);
  EXPECT_THAT(calls, testing::ElementsAre("ins", "at 1.5", "done"));
  // The handle can still be asked after the sequence has finished.
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
  Sequence s = Tweens::NewSequence();
  s.Append(X(10, 0.5f)).Append(X(20, 0.5f)).AppendCallback(Note("end of loop"));
  s.SetLoops(2, LoopType::Restart);
  Frames(5, 0.25);  // 1.25: the second loop, a quarter in
  // The first tween runs from 0 again although x stood at 20: the start values taken in the first
  // loop are kept for the later ones.
  EXPECT_NEAR(x, 5, 1e-4);
  EXPECT_THAT(calls, testing::ElementsAre("end of loop"));
  Frames(3, 0.25);
  EXPECT_NEAR(x, 20, 1e-4);
  EXPECT_THAT(calls, testing::ElementsAre("end of loop", "end of loop"));
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  Sequence s = Tweens::NewSequence();
  s.Append(X(10, 0.5f)).Append(Y(10, 0.5f)).SetLoops(2, LoopType::Yoyo);
  // One second, the end of the forward pass. From here the timeline position is 2 minus the
  // elapsed time: 1.25 s reads position 0.75, the middle of the y tween, and 1.75 s reads 0.25,
  // the middle of the x tween.
  Frames(4, 0.25);
  EXPECT_NEAR(x, 10, 1e-4);
  EXPECT_NEAR(y, 10, 1e-4);
  Frames(1, 0.25);  // 1.25: y on its way back
  EXPECT_NEAR(y, 5, 1e-4);
  EXPECT_NEAR(x, 10, 1e-4);
  Frames(2, 0.25);  // 1.75: x on its way back
  EXPECT_NEAR(y, 0, 1e-4);
  EXPECT_NEAR(x, 5, 1e-4);
  Frame(0.25);
  EXPECT_NEAR(x, 0, 1e-4);
}

TEST_F(SequenceTest, DelayOnceButPrependedIntervalsEveryLoop) {
  Sequence s = Tweens::NewSequence();
  // The interval goes in front of the tween already there and makes each loop 1 s long, while the
  // delay stays outside the loops. The total is 0.5 + 2 * 1 = 2.5 s.
  s.Append(X(10, 0.5f)).PrependInterval(0.5f).SetDelay(0.5f).SetLoops(2);
  s.OnComplete(Note("done"));
  Frames(2, 0.25);  // 0.5: delay over
  EXPECT_EQ(x, 0);
  Frames(2, 0.25);  // 1.0: interval over
  EXPECT_EQ(x, 0);
  Frame(0.25);
  EXPECT_NEAR(x, 5, 1e-4);
  Frame(0.25);  // 1.5: first loop done
  EXPECT_NEAR(x, 10, 1e-4);
  Frame(0.25);  // second loop: in the interval again, back at the start value
  EXPECT_NEAR(x, 0, 1e-4);
  Frames(3, 0.25);  // 2.5
  EXPECT_NEAR(x, 10, 1e-4);
  EXPECT_THAT(calls, testing::ElementsAre("done"));
}

TEST_F(SequenceTest, AnEaseOverTheWholeTimeline) {
  Sequence s = Tweens::NewSequence();
  s.Append(X(10, 0.5f)).Append(X(20, 0.5f)).SetEase(Ease::InQuad);
  Frames(2, 0.25);  // linear 0.5 → eased 0.25 of the timeline: halfway through the first tween
  EXPECT_NEAR(x, 5, 1e-4);
}

// The timeline is 0.2 s long and a single 0.25 s frame covers it all. Callbacks must still come in
// timeline order, with the inner sequence's between those of its neighbours and the outer
// completion last.
TEST_F(SequenceTest, NestedCallbacksAndOneLongFrame) {
  Sequence inner = Tweens::NewSequence();
  inner.Append(X(1, 0.1f).OnComplete(Note("x"))).AppendCallback(Note("inner"));
  Sequence outer = Tweens::NewSequence();
  outer.AppendCallback(Note("first")).Append(inner).Append(Y(1, 0.1f).OnStart(Note("y")));
  outer.OnComplete(Note("outer"));
  Frame(0.25);
  EXPECT_THAT(calls, testing::ElementsAre("first", "x", "inner", "y", "outer"));
  // Exact on purpose: an overshooting frame must leave the end value itself, not one beyond it.
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
}

TEST_F(SequenceTest, RefusedChanges) {
  base::ScopedLogCapture log;
  Tween t = X(1, 1);
  Sequence a = Tweens::NewSequence();
  a.Append(t);
  Sequence b = Tweens::NewSequence();
  b.Append(t);  // already in a
  // A refused append leaves the sequence as it was, here empty.
  EXPECT_FLOAT_EQ(b.Duration(), 0);
  a.Append(a);  // itself
  // This one is allowed and puts a, with t inside, into b. That is why the next append would close
  // a circle.
  b.Append(a);
  a.Append(b);  // would hold itself
  EXPECT_TRUE(log.Contains("cannot"));
  t.Kill();  // a child is killed with its sequence only
  EXPECT_TRUE(t.IsActive());

  Frame(0.25);
  Tween late = Y(1, 1);
  b.Append(late);  // b has started
  // Still the 1 s that came with a; the late tween was not added. It goes on as a tween of its own
  // and needs its own Kill below.
  EXPECT_FLOAT_EQ(b.Duration(), 1);
  EXPECT_TRUE(log.Contains("cannot change once it has started"));
  b.Kill();
  late.Kill();
  // Killing b reaches down through a to t, which its own Kill could not end.
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(SequenceTest, ChildTimingChangesAfterAppendingMoveTheEnd) {
  Tween t = X(1, 0.5f);
  Sequence s = Tweens::NewSequence();
  s.Append(t);
  t.SetLoops(2).SetDelay(0.25f);
  // One delay and two loops: 0.25 + 2 * 0.5 = 1.25. The length follows the child's present
  // settings, not those it had when appended, and the delay is not repeated per loop.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
}

}  // namespace
}  // namespace enginetest
