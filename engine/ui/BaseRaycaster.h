#pragma once
// BaseRaycaster: something that finds the objects under a screen point for the event system.
// GraphicRaycaster (on a canvas) finds the canvas's graphics; other kinds can join by deriving
// from this and being enabled.
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

class BaseRaycaster : public UIBehaviour {
 public:
  ~BaseRaycaster() override;

  // Appends the hits under eventData.position, nearest first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera that maps screen points for this raycaster (null: screen pixels).
  virtual Camera* eventCamera() const { return nullptr; }
  virtual int sortOrderPriority() const { return 0; }
  virtual int renderOrderPriority() const { return 0; }

  // Every raycaster alive, enabled or not.
  static const std::vector<BaseRaycaster*>& all();

 protected:
  BaseRaycaster();
  BaseRaycaster(const BaseRaycaster& other);
};

}  // namespace engine
