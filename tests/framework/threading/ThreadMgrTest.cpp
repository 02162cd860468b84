/*
 * Checks both directions of hand-off between threads: actions posted for the main thread, which
 * wait for a frame, and actions sent to a worker thread, which runs from Init until Quit. The
 * main-thread tests post actions that append to ran_, step the engine with Frame() and compare
 * what ran and in which order. Failures and worker messages are read back as captured log text.
 */
#include "framework/threading/ThreadMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "framework/threading/MainThreadHandler.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

class ThreadMgrTest : public FrameworkFixture {
 protected:
  // Reaches the singleton on the test's own thread before any test body posts from a worker or
  // steps a frame.
  ThreadMgrTest() { ThreadMgr::S(); }
  std::vector<std::string> ran_;
};

TEST_F(ThreadMgrTest, ActionsFromSeveralThreadsRunOnTheMainThreadInPostingOrder) {
  const std::thread::id mainId = std::this_thread::get_id();
  std::atomic<int> offMain{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    // w is captured by value because the loop changes it while the workers run; offMain can be a
    // reference because it outlives both the joins and the frame that runs the actions.
    workers.emplace_back([this, w, mainId, &offMain] {
      for (int i = 0; i < 3; ++i) {
        ThreadMgr::RunOnHalvarThread([this, w, i, mainId, &offMain] {
          if (std::this_thread::get_id() != mainId) ++offMain;
          ran_.push_back(std::to_string(w) + ":" + std::to_string(i));
        });
      }
    });
  }
  for (auto& t : workers)
    t.join();
  // All twelve posts are finished once the workers are joined, so an empty list here shows that
  // posting only queues. Nothing else touches ran_ at this point, so it needs no lock.
  EXPECT_TRUE(ran_.empty());
  Frame();
  ASSERT_EQ(ran_.size(), 12u);
  EXPECT_EQ(offMain, 0);
  for (int w = 0; w < 4; ++w) {  // each worker's own actions keep their order
    std::vector<std::string> mine;
    for (const auto& r : ran_) {
      // Compares the entry's leading digit with the worker number, which works only while the
      // numbers stay below ten.
      if (r[0] == '0' + w) mine.push_back(r);
    }
    EXPECT_EQ(mine, (std::vector<std::string>{std::to_string(w) + ":0", std::to_string(w) + ":1",
                                              std::to_string(w) + ":2"}));
  }
}

TEST_F(ThreadMgrTest, AnActionPostedDuringABatchWaitsForTheNextFrame) {
  ThreadMgr::RunOnHalvarThread([this] {
    ran_.push_back("first");
    // Posted while the first batch is running. If it joined that batch, the first Frame() would
    // already give two entries.
    ThreadMgr::RunOnHalvarThread([this] { ran_.push_back("second"); });
  });
  Frame();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first"}));
  Frame();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second"}));
}

void PlainFunction();
// A plain function has no captures, so it reaches the test's list through this pointer, which must
// be set before the frame that runs it.
std::vector<std::string>* g_ran = nullptr;
void PlainFunction() {
  g_ran->push_back("plain");
}

TEST_F(ThreadMgrTest, EveryActionRunsAndAFailingOneDoesNotLoseTheRest) {
  g_ran = &ran_;
  ThreadMgr::RunOnHalvarThread([this] { ran_.push_back("A"); });
  ThreadMgr::RunOnHalvarThread([] { throw std::runtime_error("B failed"); });
  ThreadMgr::RunOnHalvarThread(&PlainFunction);
  ThreadMgr::RunOnHalvarThread([this] { ran_.push_back("C"); });
  base::ScopedLogCapture capture;
  Frame();
  EXPECT_EQ(ran_, (std::vector<std::string>{"A", "plain", "C"}));
  // The exception's text becomes one log line behind the prefix, and the actions queued after it,
  // a function pointer and a lambda, still run in the same frame.
  EXPECT_EQ(capture.Text(), "main_thread:B failed\n");
  ThreadMgr::RunOnHalvarThread([this] { ran_.push_back("D"); });
  Frame();
  EXPECT_EQ(ran_.back(), "D");
}

TEST_F(ThreadMgrTest, TheWorkerStartsWithInitAndStopsAtQuit) {
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  // Before Init there is no worker to take the action, so the call gives the first of the two log
  // lines expected below.
  ThreadMgr::S()->RunOnWorkThread([] {});
  ThreadMgr::S()->Init();
  EXPECT_EQ(capture.Text(), "Work Thread Not Start.\n[ThreadMgr] init\n");
  ASSERT_NE(ThreadMgr::S()->workThread(), nullptr);
  EXPECT_EQ(ThreadMgr::S()->workThread()->threadName(), "WorkThread");

  std::promise<std::thread::id> ranOn;
  ThreadMgr::S()->RunOnWorkThread([&] { ranOn.set_value(std::this_thread::get_id()); });
  auto future = ranOn.get_future();
  // The wait is bounded so that an action that never runs fails the test instead of hanging it.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_NE(future.get(), std::this_thread::get_id());

  Frame();
  engine_->Quit();
  // The thread object is still reachable after the quit and only reports that it has stopped.
  EXPECT_FALSE(ThreadMgr::S()->workThread()->isRunning());
  EXPECT_FALSE(MonoSingleton::isApplicationQuit()) << "its own quit handler sets no flag";
  capture.Clear();
  ThreadMgr::S()->RunOnWorkThread([] {});
  EXPECT_EQ(capture.Text(), "Work Thread Not Start.\n");
}

TEST_F(ThreadMgrTest, MainThreadHandlerRunsItsLoopEachFrame) {
  base::ScopedLogCapture capture;
  {
    // The inner block ends the handler's life while the capture, declared outside it, is still
    // recording the dispose message.
    MainThreadHandler handler;
    handler.PostAction([this] { ran_.push_back("action"); });
    handler.PostAction([] { throw std::runtime_error("bad"); });
    Frame();
    EXPECT_EQ(ran_, (std::vector<std::string>{"action"}));
    EXPECT_EQ(capture.Text(), "main_thread:bad\n");
  }
  EXPECT_TRUE(capture.Contains("halvar main thread dispose\n"));
  Frame();  // nothing left subscribed
}

}  // namespace
}  // namespace TesselFramework
