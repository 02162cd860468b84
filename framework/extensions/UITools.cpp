/*
 * Applies one setting across a scene subtree, either by walking the children directly or by
 * collecting components of one type; a null root is a no-op.
 */
#include "framework/extensions/UITools.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace TesselFramework {

void UITools::SetScenetLayer(engine::GameObject* root, int layer) {
  if (root == nullptr) return;
  // An explicit stack replaces recursion, so a deep hierarchy cannot exhaust the call stack. The
  // raw pointers are only borrowed, and the visiting order does not matter.
  std::vector<engine::GameObject*> pending{root};
  while (!pending.empty()) {
    engine::GameObject* object = pending.back();
    pending.pop_back();
    object->set_layer(layer);
    for (const auto& child : object->children())
      pending.push_back(child.get());
  }
}

void UITools::SetCanvasState(engine::GameObject* root, bool state) {
  if (root == nullptr) return;
  for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
    canvas->set_enabled(state);
  }
}

void UITools::SetGraphicRaycasterState(engine::GameObject* root, bool state) {
  if (root == nullptr) return;
  for (auto* raycaster : root->GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
    raycaster->set_enabled(state);
  }
}

}  // namespace TesselFramework
