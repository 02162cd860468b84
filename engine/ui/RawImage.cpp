/*
 * Draws a texture region as one quad; the setters mark the vertices dirty only on a real change.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Texture.h"

namespace engine {

void RawImage::set_texture(std::shared_ptr<Texture> value) {
  if (value == texture_) return;
  texture_ = std::move(value);
  SetVerticesDirty();
}

void RawImage::set_uvRect(Rect value) {
  if (value == uvRect_) return;
  uvRect_ = value;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  // A 256-pixel-wide texture with a uvRect width of 0.5 gives 128.
  float w = std::round(texture_->width() * uvRect_.width);
  float h = std::round(texture_->height() * uvRect_.height);
  // Bringing the anchors together makes sizeDelta the full size, independent of the parent's.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({w, h});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  Color32 c = color_.ToColor32();
  Rect u = uvRect_;
  // Corners go bottom left, top left, top right, bottom right; the triangles share the diagonal 0
  // to 2.
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {u.xMin(), u.yMin()});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {u.xMin(), u.yMax()});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {u.xMax(), u.yMax()});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {u.xMax(), u.yMin()});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
