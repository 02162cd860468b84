/*
 * Checks TaskLoop by calling its passes directly, then ThreadHandler by posting work to a real
 * worker thread. Tasks are polled until Execute returns true, while actions run once. The last
 * test joins both sides: a task calculates on the worker, and its result is processed on the
 * thread that pumps the source's loop.
 */
#include "framework/threading/TaskLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "framework/threading/CalculateResultTask.h"
#include "framework/threading/ThreadHandler.h"

namespace TesselFramework {
namespace {

struct CountingTask : IThreadTask {
  explicit CountingTask(int finishOn) : finishOn(finishOn) {}
  // With finishOn 3 the calls return false, false, true. The counter is atomic because a worker
  // may raise it while the test reads it.
  bool Execute() override { return ++executed >= finishOn; }
  void ProcessResult() override {}
  int finishOn;
  std::atomic<int> executed{0};
};

TEST(TaskLoopTest, TasksArePolledUntilTheyFinish) {
  TaskLoop loop;
  EXPECT_FALSE(loop.OnceLoop());
  auto task = std::make_shared<CountingTask>(3);
  loop.PostTask(task);
  EXPECT_TRUE(loop.OnceTaskLoop());
  EXPECT_TRUE(loop.OnceTaskLoop());
  // A pass returns true if it had work, so the finishing third pass still does; the fourth finds
  // the task removed.
  EXPECT_TRUE(loop.OnceTaskLoop());
  EXPECT_FALSE(loop.OnceTaskLoop());
  EXPECT_EQ(task->executed, 3);
}

TEST(TaskLoopTest, ActionsRunOnceInOrderAndPostsFromABatchWaitForTheNextPass) {
  TaskLoop loop;
  std::vector<std::string> ran;
  loop.PostAction([&] {
    ran.push_back("a");
    // Posted while the first batch runs, "c" must wait, so the first pass gives only "a" and "b".
    loop.PostAction([&] { ran.push_back("c"); });
  });
  loop.PostAction([&] { ran.push_back("b"); });
  EXPECT_TRUE(loop.OnceActionLoop());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(loop.OnceActionLoop());
  EXPECT_FALSE(loop.OnceActionLoop());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TaskLoopTest, AThrowingActionKeepsTheRestForTheNextPass) {
  TaskLoop loop;
  std::vector<std::string> ran;
  loop.PostAction([&] { ran.push_back("a"); });
  loop.PostAction([] { throw std::runtime_error("b"); });
  loop.PostAction([&] { ran.push_back("c"); });
  // The action that threw is used up: the next pass starts at "c" and repeats neither "a" nor "b".
  EXPECT_THROW(loop.OnceActionLoop(), std::runtime_error);
  EXPECT_TRUE(loop.OnceActionLoop());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
}

TEST(ThreadHandlerTest, RunsPostedWorkAndSurvivesAThrowingAction) {
  base::ScopedLogCapture capture;
  ThreadHandler worker("WorkThread");
  EXPECT_EQ(worker.threadName(), "WorkThread");
  EXPECT_TRUE(worker.isRunning());
  std::promise<std::thread::id> ranOn;
  // Posted ahead of the action that reports its thread, so that report arrives only if the worker
  // outlives the exception.
  worker.PostAction([] { throw std::runtime_error("bad action"); });
  worker.PostAction([&] { ranOn.set_value(std::this_thread::get_id()); });
  auto future = ranOn.get_future();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_NE(future.get(), std::this_thread::get_id());

  // A task is polled without sleeping until it reports that it is finished.
  auto task = std::make_shared<CountingTask>(3);
  worker.PostTask(task);
  // Waits in steps of 1 ms, at most 10000 of them, so a task that is never polled fails the check
  // below instead of hanging the test.
  for (int i = 0; i < 10000 && task->executed < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(task->executed, 3);
  worker.Stop();
  EXPECT_FALSE(worker.isRunning());
  EXPECT_TRUE(capture.Contains("work_thread:bad action"));
}

TEST(ThreadHandlerTest, PostingAfterStopIsDroppedWithAWarning) {
  ThreadHandler worker("WorkThread");
  worker.Stop();
  base::ScopedLogCapture capture;
  bool ran = false;
  worker.PostAction([&] { ran = true; });
  worker.PostTask(std::make_shared<CountingTask>(1));
  // Each of the two posts logs its own line, and neither throws.
  EXPECT_EQ(capture.Text(), "Work Thread Not Start.\nWork Thread Not Start.\n");
  EXPECT_FALSE(ran);
}

// The source side of a hand-off: a loop that the test pumps as a main thread would.
struct PumpedHandler : IThreadHandler {
  void PostTask(std::shared_ptr<IThreadTask> task) override { loop.PostTask(std::move(task)); }
  void PostAction(std::function<void()> action) override { loop.PostAction(std::move(action)); }
  // There is no thread to stop; the loop advances only when the test pumps it.
  void Stop() override {}
  TaskLoop loop;
};

struct SumTask : CalculateResultTask {
  explicit SumTask(IThreadHandler* source) : CalculateResultTask(source) {}
  bool Execute() override {
    sum = 0;
    for (int i = 1; i <= 100; ++i)
      sum += i;
    calculatedOn = std::this_thread::get_id();
    // Sent last, since the source thread may process the result at once and reads sum.
    SendResult();
    return true;
  }
  // Runs on the source thread, the same one that polls delivered.
  void ProcessResult() override {
    resultOn = std::this_thread::get_id();
    delivered = sum;
  }
  int sum = 0;
  int delivered = 0;
  std::thread::id calculatedOn, resultOn;
};

TEST(ThreadHandlerTest, ResultsComeBackToTheSourceThread) {
  // Declared before the worker, so it is destroyed after it and the task's pointer to it stays
  // valid while the worker runs.
  PumpedHandler main;
  ThreadHandler worker("WorkThread");
  auto task = std::make_shared<SumTask>(&main);
  worker.PostTask(task);
  for (int i = 0; i < 10000 && task->delivered == 0; ++i) {
    // ProcessResult can run only inside this call, which is what brings the result to the test's
    // thread. The numbers 1 to 100 add up to 5050.
    main.loop.OnceLoop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.Stop();
  EXPECT_EQ(task->delivered, 5050);
  EXPECT_EQ(task->resultOn, std::this_thread::get_id());
  EXPECT_NE(task->calculatedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace TesselFramework
