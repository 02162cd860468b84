#pragma once
// The queues of one thread: actions that run once, and tasks that are polled until they finish.
// Posting is safe from any thread. A batch runs while the loop's lock is held, so anything a loop
// runs must not wait for another thread that posts to the same loop; posting from inside a batch
// on the loop's own thread is fine (the lock is re-entrant) and lands in the next pass.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/threading/IThreadTask.h"

namespace TesselFramework {

class TaskLoop {
 public:
  void PostTask(std::shared_ptr<IThreadTask> task);
  void PostAction(std::function<void()> action);

  // Each returns true when it ran something.
  bool OnceActionLoop();
  bool OnceTaskLoop();
  // Both, always; true when either ran something.
  bool OnceLoop();

 private:
  using TaskList = std::vector<std::shared_ptr<IThreadTask>>;
  using ActionList = std::vector<std::function<void()>>;

  std::recursive_mutex m_Lock;
  // The lists exist from the first post of their kind on.
  std::optional<TaskList> m_AddTaskList, m_TaskList, m_RemoveTaskList;
  std::optional<ActionList> m_AddActionList, m_ActionList;
};

}  // namespace TesselFramework
