#include "presentation/widgets/UIMeshModify.h"

#include "engine/ui/Graphic.h"

namespace TesselFramework {

void UIMeshModify::OnCloned(const engine::CloneMap& map) {
  m_GraphicTarget = map.Remap(m_GraphicTarget);
}

void UIMeshModify::ModifyMesh(engine::VertexHelper& vh) {
  if (m_BindPos.size() <= 3) return;
  std::vector<engine::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  // The texture corners come from the quad's two triangles; without them there is nothing to map.
  if (stream.size() < 5) return;
  vh.Clear();
  const size_t corners[4] = {0, 1, 2, 4};
  for (size_t i = 0; i < 4; ++i)
    vh.AddVert(m_BindPos[i], {255, 255, 255, 255}, stream[corners[i]].uv0);
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(0, 2, 3);
}

}  // namespace TesselFramework
