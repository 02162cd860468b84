/*
 * Checks the handle and source pair for asynchronous work: a source reports progress and one final
 * result, and handles made from it show that state to pollers, callbacks and waiting routines.
 * Results set on the main thread are visible at once, while those set on a worker wait for the
 * next frame. Routines run on a shared host behaviour and write to the fixture's log, whose order
 * shows when each one resumed. Tweens are awaited the same way.
 */
#include "engine/AsyncOperation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::AsyncOperation;
using engine::AsyncOperationSource;
using engine::AsyncResult;
using engine::AsyncResultSource;
using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using ::testing::ElementsAre;

// Only named operations and tweens can be awaited (GCC 12 destroys co_await temporaries twice).
template <class T>
concept AwaitableAsTemporary = requires {
  std::declval<T>().operator co_await();
};
// std::declval of a plain type yields a temporary, and of a const reference a named object. The
// last check therefore proves that awaiting named operations still works while the others stay
// rejected at build time.
static_assert(!AwaitableAsTemporary<AsyncOperation>);
static_assert(!AwaitableAsTemporary<AsyncResult<int>>);
static_assert(!AwaitableAsTemporary<engine::Tween>);
static_assert(AwaitableAsTemporary<const AsyncOperation&>);

// Has no behaviour of its own; it exists to start the coroutines.
class OperationHost : public Behaviour {};

class AsyncOperationTest : public EngineFixture {
 protected:
  AsyncOperationTest() {
    host = GameObject::Create("host")->AddComponent<OperationHost>();
    Frame();
  }
  OperationHost* host = nullptr;
};

// Holds a maker rather than a finished operation, so each operation is built inside the loop.
// Sources local to a maker are gone by the time the state is checked, which shows that the handle
// keeps it.
struct StateCase {
  const char* name;
  std::function<AsyncOperation()> make;
  bool succeeded;
  float progress;
  std::string error;
};

TEST_F(AsyncOperationTest, FinishedStates) {
  const StateCase cases[] = {
      {"default", [] { return AsyncOperation(); }, true, 1, ""},
      {"failed", [] { return AsyncOperation::Failed("gone"); }, false, 0, "gone"},
      {"completed",
       [] {
         // Completing lifts the progress from 0.3 to 1, whereas the failing case below stays at
         // 0.4.
         AsyncOperationSource s;
         s.SetProgress(0.3f);
         s.Complete();
         return s.operation();
       },
       true, 1, ""},
      {"failed keeps progress",
       [] {
         AsyncOperationSource s;
         s.SetProgress(0.4f);
         s.Fail("404");
         return s.operation();
       },
       false, 0.4f, "404"},
      {"failed without a reason",
       [] {
         AsyncOperationSource s;
         // An empty reason is replaced by "failed", so a failed operation still has a message to
         // show.
         s.Fail("");
         return s.operation();
       },
       false, 0, "failed"},
      {"source dropped uncompleted", [] { return AsyncOperationSource().operation(); }, false, 0,
       "abandoned"},
      {"empty result", [] { return AsyncOperation(AsyncResult<int>()); }, false, 0, "no result"},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    AsyncOperation op = c.make();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.succeeded(), c.succeeded);
    EXPECT_FLOAT_EQ(op.progress(), c.progress);
    EXPECT_EQ(op.error(), c.error);
  }
}

TEST_F(AsyncOperationTest, RunningOperationAndFirstResultWins) {
  AsyncOperationSource s;
  AsyncOperation op = s.operation();
  s.SetProgress(1.5f);
  EXPECT_FALSE(op.isDone());
  EXPECT_FALSE(op.succeeded());
  EXPECT_FLOAT_EQ(op.progress(), 1);  // clamped
  EXPECT_EQ(op.error(), "");
  // The return value tells whether this call decided the outcome: the failure does, and the
  // completion after it is refused. Later progress is ignored too, so 0.2 does not replace 1.
  EXPECT_TRUE(s.Fail("timeout"));
  EXPECT_FALSE(s.Complete());
  s.SetProgress(0.2f);
  EXPECT_EQ(op.error(), "timeout");
  EXPECT_FLOAT_EQ(op.progress(), 1);
}

TEST_F(AsyncOperationTest, ResultIsThereOnlyOnSuccess) {
  AsyncResultSource<std::string> ok;
  AsyncResult<std::string> good = ok.operation();
  EXPECT_EQ(good.result(), nullptr);
  ok.Complete("body");
  ASSERT_NE(good.result(), nullptr);
  EXPECT_EQ(*good.result(), "body");
  EXPECT_FALSE(ok.Complete("again"));
  EXPECT_EQ(*good.result(), "body");

  AsyncResultSource<std::string> bad;
  AsyncResult<std::string> failed = bad.operation();
  bad.Fail("x");
  EXPECT_EQ(failed.result(), nullptr);
}

TEST_F(AsyncOperationTest, CallbacksOnTheMainThread) {
  base::ScopedLogCapture capture;
  std::vector<std::string> calls;
  AsyncOperationSource s;
  AsyncOperation op = s.operation();
  GameObject* owner = GameObject::Create("owner");
  // The throwing callback is registered first to show that its exception is logged and does not
  // keep the later ones from running.
  op.OnCompleted([&](const AsyncOperation&) { throw std::runtime_error("boom"); });
  op.OnCompleted([&](const AsyncOperation& o) { calls.push_back("first " + o.error()); });
  op.OnCompleted([&](const AsyncOperation&) { calls.push_back("of a destroyed owner"); }, owner);
  // The owner is destroyed and a frame run before the failure, so its callback must be skipped
  // when the others are called.
  engine::Destroy(owner);
  Frame();
  EXPECT_TRUE(calls.empty());
  s.Fail("no network");
  EXPECT_THAT(calls, ElementsAre("first no network"));
  EXPECT_TRUE(capture.Contains("boom"));
  // On an operation that is already done the callback runs inside OnCompleted, without waiting for
  // a frame.
  op.OnCompleted([&](const AsyncOperation&) { calls.push_back("late"); });
  EXPECT_THAT(calls, ElementsAre("first no network", "late"));
}

TEST_F(AsyncOperationTest, WorkerResultTurnsDoneInTheNextRoutinePass) {
  AsyncResultSource<int> s;
  AsyncResult<int> op = s.operation();
  std::thread::id callbackThread;
  op.OnCompleted([&](const AsyncOperation&) { callbackThread = std::this_thread::get_id(); });
  // The source is captured by copy; copies share one state, so the worker's result reaches the
  // handle made from the original.
  std::thread worker([s] {
    s.SetProgress(0.5f);
    s.Complete(42);
  });
  worker.join();
  EXPECT_FALSE(op.isDone());  // handed to the main thread, not yet seen there
  // Progress already reads 1 while isDone is still false, so progress alone does not tell that the
  // result can be read.
  EXPECT_FLOAT_EQ(op.progress(), 1);
  Frame();
  ASSERT_TRUE(op.isDone());
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  ASSERT_NE(op.result(), nullptr);
  EXPECT_EQ(*op.result(), 42);
}

// The operation is taken by value, so the routine keeps its own named handle across the wait. The
// log is only pointed to and must outlive the routine.
Routine AwaitOperation(AsyncOperation op, std::vector<std::string>* log) {
  log->push_back("waiting");
  co_await op;
  log->push_back(op.succeeded() ? "resumed ok" : "resumed " + op.error());
}

TEST_F(AsyncOperationTest, RoutineWaitsForTheOperation) {
  AsyncOperationSource s;
  host->StartCoroutine(AwaitOperation(s.operation(), &log));
  Frames(3);
  EXPECT_THAT(log, ElementsAre("waiting"));
  // The thread is joined first, so the failure is certain to be waiting when the next frame
  // delivers it and resumes the routine.
  std::thread([s] { s.Fail("refused"); }).join();
  Frame();
  EXPECT_THAT(log, ElementsAre("waiting", "resumed refused"));
}

TEST_F(AsyncOperationTest, DoneOperationDoesNotSuspend) {
  host->StartCoroutine(AwaitOperation(AsyncOperation(), &log));
  // No frame has run since the start, so both entries come from within StartCoroutine itself.
  EXPECT_THAT(log, ElementsAre("waiting", "resumed ok"));
}

TEST_F(AsyncOperationTest, StoppedRoutineNeverResumes) {
  AsyncOperationSource s;
  engine::RoutineHandle h = host->StartCoroutine(AwaitOperation(s.operation(), &log));
  h.Stop();
  s.Complete();
  Frames(2);
  EXPECT_THAT(log, ElementsAre("waiting"));
}

// A wait ends on completion and on a kill alike; IsComplete afterwards tells which of the two it
// was.
Routine AwaitTween(engine::Tween tween, std::vector<std::string>* log) {
  co_await tween;
  log->push_back(tween.IsComplete() ? "complete" : "killed");
}

TEST_F(AsyncOperationTest, RoutineWaitsForATween) {
  float value = 0;
  // Without auto-kill, a finished tween still reports that it is complete and can be awaited again
  // at the end of the test.
  auto make = [&] {
    return engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
        .SetAutoKill(false);
  };
  engine::Tween runs = make();
  engine::Tween killed = make();
  host->StartCoroutine(AwaitTween(runs, &log));
  host->StartCoroutine(AwaitTween(killed, &log));
  Frame();
  killed.Kill();
  // Kill does not resume the waiting routine on the spot; that happens in the next frame.
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_THAT(log, ElementsAre("killed"));
  // The tween lasts 0.1 s, about six frames of 1/60 s; with the two already run, these eight leave
  // room to spare.
  Frames(8);
  EXPECT_THAT(log, ElementsAre("killed", "complete"));
  EXPECT_FLOAT_EQ(value, 1);
  host->StartCoroutine(AwaitTween(runs, &log));  // finished already: no wait
  EXPECT_THAT(log, ElementsAre("killed", "complete", "complete"));
}

}  // namespace
}  // namespace enginetest
