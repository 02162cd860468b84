#pragma once
// Operations on a whole subtree of scene objects, inactive ones included.
namespace engine {
class GameObject;
}

namespace TesselFramework {

class UITools {
 public:
  // The layer of root and of every object below it.
  static void SetScenetLayer(engine::GameObject* root, int layer);
  // Enables or disables every canvas in the subtree.
  static void SetCanvasState(engine::GameObject* root, bool state);
  // Enables or disables every graphic raycaster in the subtree, so its elements take touches or
  // let them through.
  static void SetGraphicRaycasterState(engine::GameObject* root, bool state);
};

}  // namespace TesselFramework
