/*
 * Posts a ResultTask that shares ownership of this task to the source thread, if there is one.
 */
#include "framework/threading/CalculateResultTask.h"

#include "framework/threading/ResultTask.h"

namespace TesselFramework {

void CalculateResultTask::SendResult() {
  if (m_SourceThread == nullptr) return;
  m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

}  // namespace TesselFramework
