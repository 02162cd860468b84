#pragma once
#include <functional>
#include <memory>

#include "framework/threading/IThreadTask.h"

namespace TesselFramework {

// A thread that runs a task loop.
class IThreadHandler {
 public:
  virtual ~IThreadHandler() = default;
  virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
  virtual void PostAction(std::function<void()> action) = 0;
  virtual void Stop() = 0;
};

}  // namespace TesselFramework
