#pragma once
#include <memory>

#include "framework/threading/AbstractTask.h"

namespace TesselFramework {

// Runs another task's ProcessResult on the thread it is posted to, then finishes.
class ResultTask : public AbstractTask {
 public:
  explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
  bool Execute() override {
    if (m_Task) m_Task->ProcessResult();
    return true;
  }

 private:
  std::shared_ptr<IThreadTask> m_Task;
};

}  // namespace TesselFramework
