/*
 * Queues actions, which run once, and tasks, which run on each pass until Execute returns true.
 * Posts go to an add list, and each pass first moves that into its working list, all under one
 * lock.
 */
#include "framework/threading/TaskLoop.h"

#include <algorithm>

namespace TesselFramework {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
  std::lock_guard lock(m_Lock);
  // The three lists are created together, so OnceTaskLoop tests only m_TaskList before using them
  // all.
  if (!m_AddTaskList) {
    m_AddTaskList.emplace();
    m_TaskList.emplace();
    m_RemoveTaskList.emplace();
  }
  m_AddTaskList->push_back(std::move(task));
}

void TaskLoop::PostAction(std::function<void()> action) {
  std::lock_guard lock(m_Lock);
  if (!m_AddActionList) {
    m_AddActionList.emplace();
    m_ActionList.emplace();
  }
  m_AddActionList->push_back(std::move(action));
}

bool TaskLoop::OnceActionLoop() {
  std::lock_guard lock(m_Lock);
  if (!m_ActionList) return false;
  if (!m_AddActionList->empty()) {
    for (auto& action : *m_AddActionList)
      m_ActionList->push_back(std::move(action));
    m_AddActionList->clear();
  }
  if (m_ActionList->empty()) return false;
  // A throwing action leaves the rest of the batch in the list for the next pass.
  while (!m_ActionList->empty()) {
    // Taken out of the list before it runs, so an action that throws is not run again.
    std::function<void()> action = std::move(m_ActionList->front());
    m_ActionList->erase(m_ActionList->begin());
    if (action) action();
  }
  return true;
}

bool TaskLoop::OnceTaskLoop() {
  std::lock_guard lock(m_Lock);
  if (!m_TaskList) return false;
  if (!m_AddTaskList->empty()) {
    for (auto& task : *m_AddTaskList)
      m_TaskList->push_back(std::move(task));
    m_AddTaskList->clear();
  }
  if (m_TaskList->empty()) return false;
  m_RemoveTaskList->clear();
  // Finished tasks are only noted here and erased afterwards, so the indices do not shift during
  // the pass.
  for (size_t i = 0; i < m_TaskList->size(); ++i) {
    std::shared_ptr<IThreadTask> task = (*m_TaskList)[i];
    if (task && task->Execute()) m_RemoveTaskList->push_back(task);
  }
  for (const auto& done : *m_RemoveTaskList) {
    // Erases one entry per finish: a task posted twice that finishes twice is noted twice and
    // leaves completely.
    auto it = std::find(m_TaskList->begin(), m_TaskList->end(), done);
    if (it != m_TaskList->end()) m_TaskList->erase(it);
  }
  m_RemoveTaskList->clear();
  return true;
}

bool TaskLoop::OnceLoop() {
  // Stored first, because || on the calls themselves would skip the tasks whenever actions ran.
  const bool ranActions = OnceActionLoop();
  const bool ranTasks = OnceTaskLoop();
  return ranActions || ranTasks;
}

}  // namespace TesselFramework
