#pragma once
#include "framework/app/TSingleton.h"
#include "framework/pooling/IScenetPoolStrategy.h"

namespace TesselFramework {

// Hides cached copies by deactivating their container.
class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public IScenetPoolStrategy {
 public:
  void ProcessContainer(engine::GameObject* container) override;
  void OnAllocate(engine::GameObject* result) override;
  void OnRecycle(engine::GameObject* result) override;
};

}  // namespace TesselFramework
