#pragma once
// GuideMaskImage: the dark cover of a tutorial step. It fills its own rectangle in its colour
// except for a hole with rounded corners over a target element, so that the player sees the
// target and the rest is dimmed. It only draws; hits are the toolkit's, as for any graphic.
//
//   mask->SetTargetRect(button->rectTransform());   // the hole follows the button's bounds
//
// The hole is the box around the target and everything below it, in the cover's space, taken
// when the component wakes, at SetTargetRect, and every frame with realtimeRefresh (for a target
// that moves). The corners' radius is the hole's width / Radius, at most half of it (Radius 0:
// half the width), each corner TriangleNum triangles. Without a target the hole has no size;
// with ShowHollowOut off the cover is one quad over the whole rectangle. A negative Radius is
// stored as 0 and a TriangleNum below 1 as 1 when the mesh is built.
#include <cstdint>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace TesselFramework {

class GuideMaskImage : public engine::Cloneable<GuideMaskImage, engine::Graphic> {
 public:
  static constexpr std::string_view kComponentName = "GuideMaskImage";

  float Radius = 10;
  int32_t TriangleNum = 6;
  engine::Ref<engine::RectTransform> inner_trans;  // the target; none: no hole
  engine::Ref<engine::RectTransform> outer_trans;  // its own rectangle, taken at wake-up
  engine::Vector2 inner_rt, inner_lb;              // the hole's corners, in the cover's space
  engine::Vector2 outer_rt, outer_lb;              // the cover's corners
  bool realtimeRefresh = false;
  bool ShowHollowOut = true;

  void SetTargetRect(engine::RectTransform* target);
  void CalcBounds();
  // The hole's corner radius for its current size.
  float CornerRadius() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
