#pragma once
// HollowCircleImage: a cover in the graphic's colour over its rectangle with a round hole of
// Radius at `center` (relative to the rectangle's centre), which stays transparent; the guide of
// the hangman screen spotlights a spot with it. Each quarter of the hole's edge is TriangleNum
// triangles, cut at whole-degree steps of 90 / TriangleNum (6: 15 degrees; 7: 12 degrees, the
// last triangle of a quarter then spanning 72 to 90 degrees). A hole that is not strictly inside
// the rectangle draws the plain cover without a hole. TriangleNum is used within 1 .. 90.
#include <cstdint>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/ui/Graphic.h"

namespace TesselFramework {

class HollowCircleImage : public engine::Cloneable<HollowCircleImage, engine::Graphic> {
 public:
  static constexpr std::string_view kComponentName = "HollowCircleImage";

  engine::Vector2 center;
  float Radius = 10;
  int32_t TriangleNum = 6;

  // The hole's centre as a share of the rectangle's size.
  engine::Vector2 UVCenter() const;
  // The point of the hole's edge at `angle` degrees clockwise from the top.
  engine::Vector2 GetEdgePoint(float angle) const;
  // The triangles (p0, p1, p2) and (p2, p3, p1) of four vertex indices.
  static void AddQuad(engine::VertexHelper& vh, int p0, int p1, int p2, int p3);
  // A point measured from the rectangle's lower-left corner, from its centre.
  engine::Vector2 GetVertPos(float x, float y) const;
  // The same point as a share of the rectangle's size.
  engine::Vector2 GetUV(float x, float y) const;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
