#pragma once
// RectMask2D: clips the children of its object to its rectangle (shrunk by padding: left,
// bottom, right, top). Children wholly outside are culled: not drawn and not hit. The edge is
// hard (softness is kept for templates that set it but not drawn).
#include <string_view>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/Vector4.h"

namespace engine {

class Camera;
class RectTransform;

class RectMask2D : public Cloneable<RectMask2D, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "RectMask2D";

  Vector4 padding() const { return padding_; }
  void set_padding(Vector4 value) { padding_ = value; }
  Vector2 softness() const { return softness_; }
  void set_softness(Vector2 value) { softness_ = value; }
  RectTransform* rectTransform() const;
  // The clipping rectangle in its own local space.
  Rect canvasRect() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  UIKind uiKind() const override { return UIKind::RectMask2D; }

 private:
  Vector4 padding_;
  Vector2 softness_;
};

}  // namespace engine
