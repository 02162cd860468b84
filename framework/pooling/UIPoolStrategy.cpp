#include "framework/pooling/UIPoolStrategy.h"

#include "framework/app/LayerDefine.h"
#include "framework/extensions/UITools.h"

namespace TesselFramework {

void UIPoolStrategy::ProcessContainer(engine::GameObject* container) {
  UITools::SetScenetLayer(container, LayerDefine::LAYER_HIDE_UI);
}

void UIPoolStrategy::OnAllocate(engine::GameObject* result) {
  UITools::SetScenetLayer(result, LayerDefine::LAYER_UI);
}

void UIPoolStrategy::OnRecycle(engine::GameObject* result) {
  UITools::SetScenetLayer(result, LayerDefine::LAYER_HIDE_UI);
}

}  // namespace TesselFramework
