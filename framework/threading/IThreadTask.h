#pragma once

namespace TesselFramework {

// A unit of work polled by a task loop until it reports that it is finished.
class IThreadTask {
 public:
  virtual ~IThreadTask() = default;
  // True when finished; the task then leaves the loop. False keeps it for the next pass.
  virtual bool Execute() = 0;
  virtual void ProcessResult() = 0;
};

}  // namespace TesselFramework
