/*
 * Turns positions into coloured, textured vertices and chains them into corner fans for the shaped
 * graphics.
 */
#include "presentation/widgets/ShapeMesh.h"

#include <cmath>
#include <numbers>

namespace TesselFramework {

using engine::Vector2;

Vector2 ShapeMesh::PositionUV(float x, float y, float width, float height) {
  return {width != 0 ? x / width + 0.5f : 0.5f, height != 0 ? y / height + 0.5f : 0.5f};
}

void ShapeMesh::AddPositionUVVert(engine::VertexHelper& vh, float x, float y, float width,
                                  float height, engine::Color32 color) {
  vh.AddVert({x, y, 0}, color, PositionUV(x, y, width, height));
}

void ShapeMesh::AddCorner(engine::VertexHelper& vh, const Corner& corner, float radius,
                          int triangleNum, Vector2 uvSize, engine::Color32 color) {
  // Taken before adding vertices, so the fan's indices are right whatever the mesh already holds.
  const int pivot = vh.currentVertCount();
  AddPositionUVVert(vh, corner.pivot.x, corner.pivot.y, uvSize.x, uvSize.y, color);
  AddPositionUVVert(vh, corner.arcStart.x, corner.arcStart.y, uvSize.x, uvSize.y, color);
  // A quarter turn split evenly: 6 triangles give steps of 15 degrees.
  const float step = static_cast<float>(std::numbers::pi / 2) / static_cast<float>(triangleNum);
  for (int j = 1; j <= triangleNum; ++j) {
    const float a = corner.startAngle + static_cast<float>(j) * step;
    AddPositionUVVert(vh, corner.arcCentre.x + radius * std::cos(a),
                      corner.arcCentre.y + radius * std::sin(a), uvSize.x, uvSize.y, color);
    // The previous vertex is arcStart on the first pass and the last arc point afterwards, so
    // neighbouring triangles share an edge.
    const int added = vh.currentVertCount() - 1;
    vh.AddTriangle(pivot, added - 1, added);
  }
}

}  // namespace TesselFramework
