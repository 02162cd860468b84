#include "framework/pooling/DefaultPoolStrategy.h"

#include "engine/GameObject.h"

namespace TesselFramework {

void DefaultPoolStrategy::ProcessContainer(engine::GameObject* container) {
  container->SetActive(false);
}

void DefaultPoolStrategy::OnAllocate(engine::GameObject*) {}

void DefaultPoolStrategy::OnRecycle(engine::GameObject*) {}

}  // namespace TesselFramework
