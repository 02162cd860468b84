#pragma once
// Mesh pieces shared by the shaped graphics (RoundedRawImage, GuideMaskImage): vertices whose
// texture coordinate follows their position over a rectangle centred on the origin, and the fan
// that fills one rounded corner.
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/VertexHelper.h"

namespace TesselFramework {

class ShapeMesh {
 public:
  // (x / width + 0.5, y / height + 0.5): the whole texture spans a width x height rectangle
  // centred on the origin. An empty side maps to the texture's middle.
  static engine::Vector2 PositionUV(float x, float y, float width, float height);
  // A vertex at (x, y, 0) with that texture coordinate.
  static void AddPositionUVVert(engine::VertexHelper& vh, float x, float y, float width,
                                float height, engine::Color32 color);

  // One rounded corner as a fan from pivot: a vertex at pivot, one at arcStart, then
  // triangleNum vertices on the arc around arcCentre (radius, from startAngle radians, a quarter
  // turn counter-clockwise in equal steps), each closing the triangle (pivot, previous, new).
  // Texture coordinates follow positions over uvSize (PositionUV).
  struct Corner {
    engine::Vector2 pivot;
    engine::Vector2 arcCentre;
    engine::Vector2 arcStart;
    float startAngle = 0;
  };
  static void AddCorner(engine::VertexHelper& vh, const Corner& corner, float radius,
                        int triangleNum, engine::Vector2 uvSize, engine::Color32 color);
};

}  // namespace TesselFramework
