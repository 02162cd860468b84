#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Shadow::Dirty() {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::set_effectColor(Color value) {
  effectColor_ = value;
  Dirty();
}

void Shadow::set_effectDistance(Vector2 value) {
  // Very large offsets only show the copy far away; keep them in a sane range.
  effectDistance_ = {std::clamp(value.x, -600.0f, 600.0f), std::clamp(value.y, -600.0f, 600.0f)};
  Dirty();
}

void Shadow::set_useGraphicAlpha(bool value) {
  useGraphicAlpha_ = value;
  Dirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x,
                         float y) const {
  Color32 c = effectColor_.ToColor32();
  // The copies go in front (drawn first); the originals follow unchanged.
  std::vector<UIVertex> copies(stream.begin() + start, stream.begin() + end);
  for (UIVertex& v : copies) {
    v.position.x += x;
    v.position.y += y;
    Color32 out = c;
    if (useGraphicAlpha_) out.a = static_cast<uint8_t>(c.a * v.color.a / 255);
    v.color = out;
  }
  stream.insert(stream.begin(), copies.begin(), copies.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  int n = static_cast<int>(stream.size());
  ApplyShadow(stream, 0, n, effectDistance().x, effectDistance().y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  int n = static_cast<int>(stream.size());
  Vector2 d = effectDistance();
  // Each copy goes to the front, so after k copies the originals sit at [k n, (k + 1) n).
  ApplyShadow(stream, 0, n, d.x, d.y);
  ApplyShadow(stream, n, 2 * n, d.x, -d.y);
  ApplyShadow(stream, 2 * n, 3 * n, -d.x, d.y);
  ApplyShadow(stream, 3 * n, 4 * n, -d.x, -d.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
