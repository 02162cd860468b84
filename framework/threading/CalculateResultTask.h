#pragma once
// Work that runs on one thread and hands its result back to another: a subclass does its work in
// Execute and calls SendResult when the result is ready; its ProcessResult then runs on the source
// thread. Make it with std::make_shared (SendResult keeps the task alive until its result is in).
#include <memory>

#include "framework/threading/AbstractTask.h"
#include "framework/threading/IThreadHandler.h"

namespace TesselFramework {

class CalculateResultTask : public AbstractTask,
                            public std::enable_shared_from_this<CalculateResultTask> {
 public:
  // The source thread must outlive the task's result hand-off.
  explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}
  void ProcessResult() override {}
  void SendResult();

 private:
  IThreadHandler* m_SourceThread;
};

}  // namespace TesselFramework
