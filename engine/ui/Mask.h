#pragma once
// Mask: clips the children of its object to the rectangle of the object's graphic.
//
// Drawing clips to screen-aligned rectangles, so the mask's graphic contributes its rectangle,
// not its shape (a round sprite masks as its bounding box; see RectMask2D for the plain case).
// With showMaskGraphic false the graphic itself is not drawn but still takes hits.
#include <string_view>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

class Mask : public Cloneable<Mask, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "Mask";

  bool showMaskGraphic() const { return showMaskGraphic_; }
  void set_showMaskGraphic(bool value) { showMaskGraphic_ = value; }
  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  // Enabled, active, and with a graphic to take the shape from.
  bool MaskEnabled() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  UIKind uiKind() const override { return UIKind::Mask; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
