/*
 * Registers each fitter with LayoutRebuilder for its whole life and sizes its rectangle during
 * layout. The horizontal and vertical passes both run UpdateRect, which derives the size from the
 * rectangle itself or from its parent. Properties are written only when they differ, so running it
 * again on a settled rectangle changes nothing.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

AspectRatioFitter::AspectRatioFitter() {
  LayoutRebuilder::RegisterController(this);
}

// A copy is a new object with its own address, so it has to register itself too.
AspectRatioFitter::AspectRatioFitter(const AspectRatioFitter& other)
    : Cloneable<AspectRatioFitter, UIBehaviour>(other),
      ILayoutSelfController(other),
      aspectMode_(other.aspectMode_),
      aspectRatio_(other.aspectRatio_) {
  LayoutRebuilder::RegisterController(this);
}

AspectRatioFitter::~AspectRatioFitter() {
  LayoutRebuilder::UnregisterController(this);
}

void AspectRatioFitter::UpdateRect() {
  RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr;
  if (!rt || aspectMode_ == AspectMode::None) return;
  Rect r = rt->rect();
  auto setSize = [rt](RectTransform::Axis axis, float size) {
    Rect now = rt->rect();
    float current = axis == RectTransform::Axis::Horizontal ? now.width : now.height;
    // The tolerance keeps float rounding from causing a fresh write on every pass.
    if (std::fabs(current - size) > 1e-4f) rt->SetSizeWithCurrentAnchors(axis, size);
  };
  switch (aspectMode_) {
    case AspectMode::WidthControlsHeight:
      setSize(RectTransform::Axis::Vertical, r.width / aspectRatio_);
      return;
    case AspectMode::HeightControlsWidth:
      setSize(RectTransform::Axis::Horizontal, r.height * aspectRatio_);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      Transform* p = rt->parent();
      RectTransform* parent = p ? p->AsRect() : nullptr;
      if (!parent) return;
      Vector2 ps = parent->rect().size();
      Vector2 sizeDelta;
      // In a 400 x 300 parent with ratio 2, 300 * 2 < 400 is false. FitInParent flips that to
      // true: full width, height 200, sizeDelta.y = -100. EnvelopeParent keeps false: full height,
      // width 600, sizeDelta.x = 200.
      bool fitWidth = (ps.y * aspectRatio_ < ps.x) ^ (aspectMode_ == AspectMode::FitInParent);
      if (fitWidth) {
        sizeDelta.y = ps.x / aspectRatio_ - ps.y;
      } else {
        sizeDelta.x = ps.y * aspectRatio_ - ps.x;
      }
      // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
      // size, which is how it was computed above.
      if (rt->anchorMin() != Vector2(0, 0)) rt->set_anchorMin({0, 0});
      if (rt->anchorMax() != Vector2(1, 1)) rt->set_anchorMax({1, 1});
      if (rt->anchoredPosition() != Vector2(0, 0)) rt->set_anchoredPosition({0, 0});
      if (rt->sizeDelta() != sizeDelta) rt->set_sizeDelta(sizeDelta);
      return;
    }
    case AspectMode::None:
      return;
  }
}

}  // namespace engine
