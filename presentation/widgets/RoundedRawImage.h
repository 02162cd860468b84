#pragma once
// RoundedRawImage: a texture image with rounded corners. Radius is a divisor: the corners'
// radius is the width / Radius, at most half the width (Radius 0 gives half the width); each
// corner is TriangleNum triangles. The whole texture spans the rectangle whatever uvRect says.
// The mesh is laid out around the rectangle's centre (templates keep the pivot there). A
// negative Radius is stored as 0 and a TriangleNum below 1 as 1 when the mesh is built.
#include <cstdint>
#include <string_view>

#include "engine/ui/RawImage.h"

namespace TesselFramework {

class RoundedRawImage : public engine::Cloneable<RoundedRawImage, engine::RawImage> {
 public:
  static constexpr std::string_view kComponentName = "RoundedRawImage";

  float Radius = 10;
  int32_t TriangleNum = 10;

  // The corner radius the mesh uses for a rectangle `width` wide.
  float CornerRadius(float width) const;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
