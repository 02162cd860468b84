/*
 * Resizes its object's rectangle to the minimum or preferred size LayoutUtility reports, one axis
 * per call. Each constructor, copying included, registers the instance with LayoutRebuilder and
 * the destructor unregisters it, so the rebuilder keeps no pointer to a dead fitter.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
  LayoutRebuilder::RegisterController(this);
}

ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : Cloneable<ContentSizeFitter, UIBehaviour>(other),
      ILayoutSelfController(other),
      horizontalFit_(other.horizontalFit_),
      verticalFit_(other.verticalFit_) {
  LayoutRebuilder::RegisterController(this);
}

ContentSizeFitter::~ContentSizeFitter() {
  LayoutRebuilder::UnregisterController(this);
}

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr;
  if (!rt) return;
  FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                        : LayoutUtility::GetPreferredSize(rt, axis);
  float current = axis == 0 ? rt->rect().width : rt->rect().height;
  // A difference under 0.0001 counts as already fitted: 120.00005 against 120 leaves the rectangle
  // alone, so rounding noise does not cause another resize.
  if (std::fabs(current - size) < 1e-4f) return;
  rt->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
