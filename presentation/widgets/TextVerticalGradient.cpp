/*
 * Recolours a text's mesh by unpacking it into a triangle stream, painting the upper and lower
 * corners of each quad, and rebuilding the mesh from the result.
 */
#include "presentation/widgets/TextVerticalGradient.h"

namespace TesselFramework {

void TextVerticalGradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<engine::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ModifyVertices(stream);
  // Emptied first because the stream is added to the helper; the old vertices would otherwise stay
  // beside the recoloured ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void TextVerticalGradient::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
  const engine::Color32 top = colorTop.ToColor32(), bottom = colorBottom.ToColor32();
  // Takes whole quads: with 13 vertices the passes start at 0 and 6, and vertex 12 keeps its
  // colour.
  for (size_t i = 0; i + 6 <= vertices.size(); i += 6) {
    for (size_t k : {0, 1, 5})
      SetColor(vertices, i + k, top);
    for (size_t k : {2, 3, 4})
      SetColor(vertices, i + k, bottom);
  }
}

void TextVerticalGradient::SetColor(std::vector<engine::UIVertex>& vertices, size_t index,
                                    engine::Color32 colour) {
  if (index < vertices.size()) vertices[index].color = colour;
}

}  // namespace TesselFramework
