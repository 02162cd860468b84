/*
 * Work for the main thread goes through one process-wide queue: posters append under its lock, and
 * Update takes the whole list out and runs it. Work for the worker goes to a ThreadHandler that
 * exists only once Init has run; before that it is dropped with a warning.
 */
#include "framework/threading/ThreadMgr.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"

namespace TesselFramework {
namespace {

// The queue outlives any one component, so posting never depends on the scene.
struct MainQueue {
  std::mutex lock;
  std::vector<std::function<void()>> actions;  // m_Actions: waiting for the main thread
  std::atomic<bool> empty{true};               // m_Empty
};

MainQueue& Queue() {
  static MainQueue queue;
  return queue;
}

}  // namespace

ThreadMgr::~ThreadMgr() = default;

void ThreadMgr::Init() {
  Log::i("[ThreadMgr] init", Log::Framework);
  m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
}

void ThreadMgr::RunOnHalvarThread(std::function<void()> action) {
  MainQueue& queue = Queue();
  std::lock_guard lock(queue.lock);
  queue.actions.push_back(std::move(action));
  queue.empty = false;
}

void ThreadMgr::RunOnWorkThread(std::function<void()> action) {
  if (!m_WorkThread) {
    Log::w("Work Thread Not Start.", Log::Warning);
    return;
  }
  m_WorkThread->PostAction(std::move(action));
}

void ThreadMgr::Update() {
  MainQueue& queue = Queue();
  // Read without the lock, so an idle frame takes no mutex. A post that lands just after this
  // check waits one frame.
  if (queue.empty) return;
  std::vector<std::function<void()>> runTemp;  // m_RunTemp: this frame's batch
  {
    // The lock covers only the swap. Held during the batch, this non-recursive mutex would
    // deadlock an action that posts again.
    std::lock_guard lock(queue.lock);
    runTemp.swap(queue.actions);
    queue.empty = true;
  }
  for (const auto& action : runTemp) {
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("main_thread:") + e.what());
    } catch (...) {
      base::DebugLogError("main_thread:unknown error");
    }
  }
}

void ThreadMgr::OnApplicationQuit() {
  if (m_WorkThread) m_WorkThread->Stop();
}

}  // namespace TesselFramework
