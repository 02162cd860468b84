#include "framework/threading/ThreadHandler.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"
#include "framework/threading/TaskLoop.h"
#include "platform/HeapTrim.h"

namespace TesselFramework {

// What the worker thread and its owner share; the thread holds its own reference, so it may
// outlive the handler.
struct ThreadHandler::Shared {
  TaskLoop taskLoop;
  std::atomic<bool> isRunning{false};

  // Auto-reset event: one Wait consumes one Set.
  std::mutex eventMutex;
  std::condition_variable eventCondition;
  bool eventSet = false;

  void Set() {
    {
      std::lock_guard lock(eventMutex);
      eventSet = true;
    }
    eventCondition.notify_one();
  }

  void Wait() {
    std::unique_lock lock(eventMutex);
    eventCondition.wait(lock, [this] { return eventSet; });
    eventSet = false;
  }

  void LoopFunc() {
    bool worked = false;  // since the thread last went to sleep
    while (isRunning.load()) {
      try {
        const bool ranActions = taskLoop.OnceActionLoop();
        const bool ranTasks = taskLoop.OnceTaskLoop();
        worked = worked || ranActions || ranTasks;
        if (!ranActions && !ranTasks) {
          // What the work decoded went to the main thread; its temporaries' pages stay in this
          // thread's heap pool unless handed back before sleeping.
          if (worked) platform::ReleaseFreeHeapPages();
          worked = false;
          Wait();
        }
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("work_thread:") + e.what());
      } catch (...) {
        base::DebugLogError("work_thread:unknown error");
      }
    }
  }
};

ThreadHandler::ThreadHandler(std::string threadName) : m_Shared(std::make_shared<Shared>()) {
  m_ThreadName = std::move(threadName);
  m_Shared->isRunning = true;
  m_Thread = std::thread([shared = m_Shared] { shared->LoopFunc(); });
}

ThreadHandler::~ThreadHandler() {
  Stop();
}

bool ThreadHandler::isRunning() const {
  return m_Shared->isRunning.load();
}

void ThreadHandler::set_isRunning(bool running) {
  if (m_Shared->isRunning.exchange(running) != running) m_Shared->Set();
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
  if (!isRunning()) {
    Log::w("Work Thread Not Start.", Log::Warning);
    return;
  }
  m_Shared->taskLoop.PostTask(std::move(task));
  m_Shared->Set();
}

void ThreadHandler::PostAction(std::function<void()> action) {
  if (!isRunning()) {
    Log::w("Work Thread Not Start.", Log::Warning);
    return;
  }
  m_Shared->taskLoop.PostAction(std::move(action));
  m_Shared->Set();
}

void ThreadHandler::Stop() {
  set_isRunning(false);
  if (m_Thread.joinable()) m_Thread.detach();
}

}  // namespace TesselFramework
