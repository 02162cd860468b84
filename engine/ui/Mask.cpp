/*
 * Tells whether the mask is in effect and, while it is, accepts only hits inside the rectangle;
 * both getters give null without a game object.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic* Mask::graphic() const {
  return gameObject() ? GetComponent<Graphic>() : nullptr;
}

RectTransform* Mask::rectTransform() const {
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

bool Mask::MaskEnabled() const {
  Graphic* g = graphic();
  return IsActive() && g && g->IsActive();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // A mask that is not in effect restricts nothing, so every point passes.
  if (!MaskEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                            eventCamera);
}

}  // namespace engine
