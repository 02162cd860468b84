#pragma once
// TextVerticalGradient: colours each glyph of a text from colorTop at its top edge to
// colorBottom at its bottom edge (alpha included), as a mesh modifier beside the text. It reads
// the mesh as whole glyph quads (six vertices each: top-left, top-right, bottom-right,
// bottom-right, bottom-left, top-left), which is what texts build. Inactive, it leaves the mesh
// alone.
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace TesselFramework {

class TextVerticalGradient
    : public engine::Cloneable<TextVerticalGradient, engine::BaseMeshEffect> {
 public:
  static constexpr std::string_view kComponentName = "TextVerticalGradient";

  engine::Color colorTop{1, 0, 0, 1};
  engine::Color colorBottom{0, 1, 0, 1};

  void ModifyMesh(engine::VertexHelper& vh) override;
  void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;
  // Replaces the whole colour of vertex index, alpha included.
  static void SetColor(std::vector<engine::UIVertex>& vertices, size_t index,
                       engine::Color32 colour);
};

}  // namespace TesselFramework
