#pragma once
// RoundedImage: a sprite image with rounded corners of Radius UI units (at most half the
// drawing rectangle's width and height, so a large radius gives semicircular ends), each corner
// cut into TriangleNum triangles (1 .. 20). The sprite is stretched as a simple image would be;
// the corners take their texture coordinates from the same stretch.
#include <cstdint>
#include <string_view>

#include "engine/ui/Image.h"

namespace TesselFramework {

class RoundedImage : public engine::Cloneable<RoundedImage, engine::Image> {
 public:
  static constexpr std::string_view kComponentName = "RoundedImage";
  static constexpr int32_t MinTriangleNum = 1;
  static constexpr int32_t MaxTriangleNum = 20;

  float Radius = 10;
  int32_t TriangleNum = 6;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
