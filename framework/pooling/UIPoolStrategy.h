#pragma once
#include "framework/app/TSingleton.h"
#include "framework/pooling/IScenetPoolStrategy.h"

namespace TesselFramework {

// Hides cached UI copies by moving them to the hidden UI layer (10) and shows handed-out ones on
// the UI layer (5), so their canvases keep their state while cached.
class UIPoolStrategy : public TSingleton<UIPoolStrategy>, public IScenetPoolStrategy {
 public:
  void ProcessContainer(engine::GameObject* container) override;
  void OnAllocate(engine::GameObject* result) override;
  void OnRecycle(engine::GameObject* result) override;
};

}  // namespace TesselFramework
