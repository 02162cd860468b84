#pragma once
// GraphicRaycaster: finds the graphics of the canvas on its object under a screen point.
//
// A graphic belongs to the nearest enabled canvas above it; a nested canvas needs a raycaster
// of its own for its graphics to be hit. Hits honour raycastTarget, masks, canvas groups
// (blocksRaycasts), culling, the camera's layers and the graphic's own Raycast (the alpha test
// of images). With ignoreReversedGraphics, graphics turned to face away are skipped.
#include <string_view>

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Cloneable<GraphicRaycaster, BaseRaycaster> {
 public:
  static constexpr std::string_view kComponentName = "GraphicRaycaster";

  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void set_ignoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  Canvas* canvas() const;

 private:
  bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
