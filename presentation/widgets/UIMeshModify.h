#pragma once
// UIMeshModify: remaps a plain quad onto four bind positions (full 3D), as a mesh modifier: the
// element's mesh becomes the quad m_BindPos[0], [1], [2], [3] in white, triangles (0, 1, 2) and
// (0, 2, 3), keeping the texture corners of the original quad (its triangle-list vertices 0, 1,
// 2 and 4). Fewer than four bind positions, or a mesh of less than one quad, leave the mesh as it
// is. m_GraphicTarget and m_Debug are not read.
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {
class Graphic;
}

namespace TesselFramework {

class UIMeshModify : public engine::Cloneable<UIMeshModify, engine::BaseMeshEffect> {
 public:
  static constexpr std::string_view kComponentName = "UIMeshModify";

  std::vector<engine::Vector3> m_BindPos;
  engine::Ref<engine::Graphic> m_GraphicTarget;
  bool m_Debug = false;

  void ModifyMesh(engine::VertexHelper& vh) override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace TesselFramework
