#pragma once
// A worker thread running a task loop. It sleeps while both of its queues are empty and wakes on
// every post and on stop. Stop does not wait for the thread: the thread keeps its own share of the
// state and ends by itself after the pass in progress.
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "framework/threading/IThreadHandler.h"

namespace TesselFramework {

class ThreadHandler : public IThreadHandler {
 public:
  explicit ThreadHandler(std::string threadName);
  ~ThreadHandler() override;
  ThreadHandler(const ThreadHandler&) = delete;
  ThreadHandler& operator=(const ThreadHandler&) = delete;

  bool isRunning() const;
  // A change wakes the worker; false makes it leave its loop.
  void set_isRunning(bool running);

  // Both drop the item with the warning "Work Thread Not Start." once the worker is not running.
  void PostTask(std::shared_ptr<IThreadTask> task) override;
  void PostAction(std::function<void()> action) override;
  void Stop() override;

  const std::string& threadName() const { return m_ThreadName; }

 private:
  struct Shared;

  std::string m_ThreadName;
  std::shared_ptr<Shared> m_Shared;
  std::thread m_Thread;
};

}  // namespace TesselFramework
