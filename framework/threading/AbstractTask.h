#pragma once
#include "framework/threading/IThreadTask.h"

namespace TesselFramework {

// A task that finishes on its first pass and has no result to process.
class AbstractTask : public IThreadTask {
 public:
  bool Execute() override { return true; }
  void ProcessResult() override {}
};

}  // namespace TesselFramework
