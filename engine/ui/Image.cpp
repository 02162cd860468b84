// Sections: properties, sizes, mesh (simple, sliced, tiled, filled with the radial cut), hits.
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Takes four free corners, as a radial cut leaves them, in the order bottom-left, top-left,
// top-right, bottom-right. The triangles share the diagonal from the first to the third corner.
// The start index is read before adding, because earlier quads may already be in the mesh.
void AddQuad(VertexHelper& vh, const Vector3 pos[4], Color32 color, const Vector3 uv[4]) {
  int start = vh.currentVertCount();
  for (int i = 0; i < 4; ++i)
    vh.AddVert(pos[i], color, {uv[i].x, uv[i].y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// Upright rectangle from two opposite corners, with the same corner order and winding as the
// overload above.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
             Vector2 uvMax) {
  int start = vh.currentVertCount();
  vh.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y});
  vh.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y});
  vh.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y});
  vh.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Cuts a quad (corners bottom-left, top-left, top-right, bottom-right) along a line through
// corner at the angle given by cos and sin, keeping the part on one side.
void RadialCut(Vector3 xy[4], float cos, float sin, bool invert, int corner) {
  // i0 is the corner the cut turns about, i2 the one opposite, i1 and i3 its neighbours in
  // clockwise order. The larger of cos and sin is scaled to 1, which stretches the cutting line to
  // the far edge; the other then is the fraction along that edge where the line arrives.
  int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
  // From an odd corner i1 lies along x and i3 along y; from an even one it is the other way round,
  // hence two mirrored branches.
  if ((corner & 1) == 1) {
    if (sin > cos) {
      cos /= sin;
      sin = 1;
      if (invert) {
        xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
        xy[i2].x = xy[i1].x;
      }
    } else if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i2].y = Lerp(xy[i0].y, xy[i2].y, sin);
        xy[i3].y = xy[i2].y;
      }
    } else {
      // The line runs exactly into the opposite corner. Both fractions must be 1, not the 0.707 of
      // the raw values, so that a neighbour lands on that corner and the quad becomes a triangle.
      cos = 1;
      sin = 1;
    }
    if (!invert) {
      xy[i3].x = Lerp(xy[i0].x, xy[i2].x, cos);
    } else {
      xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
    }
  } else {
    if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
        xy[i2].y = xy[i1].y;
      }
    } else if (sin > cos) {
      // The line leaves through the far horizontal edge. At 67.5 degrees the fraction is 0.383 /
      // 0.924 = 0.414; when inverted, i2 and i3 both end at that point and a triangle against the
      // i0-i1 edge remains.
      cos /= sin;
      sin = 1;
      if (invert) {
        xy[i2].x = Lerp(xy[i0].x, xy[i2].x, cos);
        xy[i3].x = xy[i2].x;
      }
    } else {
      cos = 1;
      sin = 1;
    }
    if (invert) {
      xy[i3].y = Lerp(xy[i0].y, xy[i2].y, sin);
    } else {
      xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
    }
  }
}

// Applies a radial fill of one quarter to positions and texture coordinates; false when
// nothing of the quad remains.
bool RadialCut(Vector3 xy[4], Vector3 uv[4], float fill, bool invert, int corner) {
  if (fill < 0.001f) return false;
  // Neighbours swap axes at odd corners, so the kept side has to flip there for the fill to turn
  // the same way at every corner.
  if ((corner & 1) == 1) invert = !invert;
  // A full quad needs no cut. The inverted case may go on, since a fill of 1 gives angle 0 and
  // leaves the corners where they are.
  if (!invert && fill > 0.999f) return true;
  float angle = std::clamp(fill, 0.0f, 1.0f);
  // Inverted fills measure from the other edge: a quarter filled clockwise from the bottom left
  // cuts at 0.75 of 90 degrees, which leaves 22.5 degrees beside the left edge.
  if (invert) angle = 1 - angle;
  angle *= std::numbers::pi_v<float> / 2;
  float c = std::cos(angle), s = std::sin(angle);
  RadialCut(xy, c, s, invert, corner);
  // The same fractions cut the texture coordinates, so the picture stays in place and is not
  // squeezed into the remaining shape.
  RadialCut(uv, c, s, invert, corner);
  return true;
}

}  // namespace

// --- properties ------------------------------------------------------------------------------

void Image::set_sprite(std::shared_ptr<Sprite> value) {
  if (value == sprite_) return;
  sprite_ = std::move(value);
  SetAllDirty();
}

void Image::set_overrideSprite(std::shared_ptr<Sprite> value) {
  if (value == overrideSprite_) return;
  overrideSprite_ = std::move(value);
  SetAllDirty();
}

void Image::set_type(Type value) {
  if (value == type_) return;
  type_ = value;
  // The type affects the minimum and preferred sizes as well as the mesh, so marking the vertices
  // alone would not be enough.
  SetAllDirty();
}

void Image::set_preserveAspect(bool value) {
  if (value == preserveAspect_) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::set_fillCenter(bool value) {
  if (value == fillCenter_) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::set_fillMethod(FillMethod value) {
  if (value == fillMethod_) return;
  fillMethod_ = value;
  // The meaning of an origin number depends on the method, so the old one is dropped. Set the
  // method first and the origin after it, or the origin is lost.
  fillOrigin_ = 0;
  SetVerticesDirty();
}

void Image::set_fillAmount(float value) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing and causes no
  // rebuild.
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == fillAmount_) return;
  fillAmount_ = value;
  SetVerticesDirty();
}

void Image::set_fillClockwise(bool value) {
  if (value == fillClockwise_) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::set_fillOrigin(int value) {
  if (value == fillOrigin_) return;
  fillOrigin_ = value;
  SetVerticesDirty();
}

void Image::set_pixelsPerUnitMultiplier(float value) {
  // The floor keeps the multiplier above zero. Unlike the other setters, this one marks the image
  // dirty even when the value stays the same.
  pixelsPerUnitMultiplier_ = std::max(0.01f, value);
  SetAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
  const auto& s = overrideSprite();
  return s ? s->texture() : nullptr;
}

// --- sizes -----------------------------------------------------------------------------------

bool Image::hasBorder() const {
  // One positive side is enough to count as a border; without a sprite there is none.
  const auto& s = overrideSprite();
  if (!s) return false;
  Vector4 b = s->border();
  return b.x + b.y + b.z + b.w > 0;
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels cover 32 units. Without a canvas the reference is 100, and a reference of zero or less
// gives 1 instead of a division by it.
float Image::pixelsPerUnit() const {
  const auto& s = overrideSprite();
  float spritePpu = s ? s->pixelsPerUnit() : 100;
  float reference = 100;
  if (gameObject()) {
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  }
  return reference > 0 ? spritePpu / reference : 1;
}

void Image::SetNativeSize() {
  const auto& s = overrideSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  float ppu = pixelsPerUnit();
  // The anchors must meet in one point first; with stretched anchors sizeDelta would be added to
  // the parent's share and not be the size.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({s->rect().width / ppu, s->rect().height / ppu});
  SetAllDirty();
}

// The two side borders are the least a sliced or tiled image needs, as its centre can shrink to
// nothing. Other types can shrink to zero.
float Image::minWidth() const {
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const auto& s = overrideSprite();
    if (s) return (s->border().x + s->border().z) / multipliedPixelsPerUnit();
  }
  return 0;
}

float Image::preferredWidth() const {
  const auto& s = overrideSprite();
  if (!s) return 0;
  // Sliced and tiled images draw their borders with the multiplied ratio, so their preferred size
  // uses it too.
  return s->rect().width / (type_ == Type::Sliced || type_ == Type::Tiled
                                ? multipliedPixelsPerUnit()
                                : pixelsPerUnit());
}

// As minWidth, with the bottom (y) and top (w) borders.
float Image::minHeight() const {
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const auto& s = overrideSprite();
    if (s) return (s->border().y + s->border().w) / multipliedPixelsPerUnit();
  }
  return 0;
}

float Image::preferredHeight() const {
  const auto& s = overrideSprite();
  if (!s) return 0;
  return s->rect().height / (type_ == Type::Sliced || type_ == Type::Tiled
                                 ? multipliedPixelsPerUnit()
                                 : pixelsPerUnit());
}

// --- mesh ------------------------------------------------------------------------------------

Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
  // The result holds left, bottom, right and top in local space, with the sprite's empty padding
  // left out.
  Rect r = GetPixelAdjustedRect();
  const auto& s = overrideSprite();
  if (!s) return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
  Vector4 padding = s->padding();
  Vector2 size = s->rect().size();
  // Sprite sizes round to whole pixels, halves to even.
  float spriteW = std::nearbyint(size.x), spriteH = std::nearbyint(size.y);
  Vector4 v{0, 0, 1, 1};
  if (spriteW > 0 && spriteH > 0) {
    // Padding becomes fractions of the sprite: 10 on the left and 20 on the right of 100 pixels
    // give 0.1 and 0.8. A sprite that rounds to zero size keeps the full 0 to 1 range.
    v = {padding.x / spriteW, padding.y / spriteH, (spriteW - padding.z) / spriteW,
         (spriteH - padding.w) / spriteH};
  }
  if (shouldPreserveAspect && size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    // A sprite wider in shape than the rectangle keeps the width and loses height. For 2:1 in 100
    // by 100 the height becomes 50, and a pivot of 0.5 moves the picture up by 25, half of the
    // space gained.
    if (spriteRatio > rectRatio) {
      float old = r.height;
      r.height = r.width / spriteRatio;
      r.y += (old - r.height) * pivot.y;
    } else {
      float old = r.width;
      r.width = r.height * spriteRatio;
      r.x += (old - r.width) * pivot.x;
    }
  }
  return {r.x + r.width * v.x, r.y + r.height * v.y, r.x + r.width * v.z, r.y + r.height * v.w};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  if (!overrideSprite()) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  // The generators only append, so old vertices have to go first; a filled image with almost no
  // fill then correctly ends up empty.
  vh.Clear();
  switch (type_) {
    case Type::Simple:
      GenerateSimpleSprite(vh, preserveAspect_);
      break;
    case Type::Sliced:
      GenerateSlicedSprite(vh);
      break;
    case Type::Tiled:
      GenerateTiledSprite(vh);
      break;
    case Type::Filled:
      GenerateFilledSprite(vh, preserveAspect_);
      break;
  }
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserve) {
  Vector4 v = GetDrawingDimensions(preserve);
  Vector4 uv = overrideSprite()->outerUV();
  AddQuad(vh, {v.x, v.y}, {v.z, v.w}, color_.ToColor32(), {uv.x, uv.y}, {uv.z, uv.w});
}

Vector4 Image::GetAdjustedBorders(Vector4 border, const Rect& adjusted) const {
  Rect original = rectTransform()->rect();
  float b[4] = {border.x, border.y, border.z, border.w};
  float adjustedSize[2] = {adjusted.width, adjusted.height};
  float originalSize[2] = {original.width, original.height};
  for (int axis = 0; axis <= 1; ++axis) {
    // Borders follow the change from the real rectangle to the pixel-adjusted one. Indices axis
    // and axis + 2 are the low and high border of the same axis; a size of zero has no ratio.
    if (originalSize[axis] != 0) {
      float ratio = adjustedSize[axis] / originalSize[axis];
      b[axis] *= ratio;
      b[axis + 2] *= ratio;
    }
    // Borders that do not fit shrink together.
    float combined = b[axis] + b[axis + 2];
    // Borders of 30 and 10 in a size of 20 are halved to 15 and 5, so they meet without
    // overlapping.
    if (adjustedSize[axis] < combined && combined != 0) {
      float ratio = adjustedSize[axis] / combined;
      b[axis] *= ratio;
      b[axis + 2] *= ratio;
    }
  }
  return {b[0], b[1], b[2], b[3]};
}

void Image::GenerateSlicedSprite(VertexHelper& vh) {
  // With nothing to slice the sprite is stretched whole, ignoring preserveAspect.
  if (!hasBorder()) {
    GenerateSimpleSprite(vh, false);
    return;
  }
  const auto& s = overrideSprite();
  Vector4 outer = s->outerUV(), inner = s->innerUV(), padding = s->padding();
  float ppu = multipliedPixelsPerUnit();
  Vector4 border = s->border() / ppu;
  Rect r = GetPixelAdjustedRect();
  Vector4 adj = GetAdjustedBorders(border, r);
  padding = padding / ppu;
  // Four grid lines for each axis, from the low side to the high one. The x and y of an entry are
  // used separately: with width 100, side borders of 10 and no padding, the x lines are 0, 10, 90
  // and 100.
  Vector2 pos[4] = {{padding.x, padding.y},
                    {adj.x, adj.y},
                    {r.width - adj.z, r.height - adj.w},
                    {r.width - padding.z, r.height - padding.w}};
  // The lines so far count from the rectangle's corner; its position moves them into local space.
  for (Vector2& p : pos) {
    p.x += r.x;
    p.y += r.y;
  }
  Vector2 uv[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
  Color32 c = color_.ToColor32();
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      // Leaving out the middle of the nine cells draws just the frame.
      if (!fillCenter_ && x == 1 && y == 1) continue;
      AddQuad(vh, {pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}, c, {uv[x].x, uv[y].y},
              {uv[x + 1].x, uv[y + 1].y});
    }
  }
}

void Image::GenerateTiledSprite(VertexHelper& vh) {
  const auto& s = overrideSprite();
  Vector4 outer = s->outerUV(), inner = s->innerUV();
  float ppu = multipliedPixelsPerUnit();
  Vector4 border = s->border();
  Vector2 spriteSize = s->rect().size();
  Rect r = GetPixelAdjustedRect();
  // A tile is the sprite without its borders. This has to use the borders in sprite pixels, before
  // they are replaced by the scaled and fitted ones below.
  float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
  float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
  border = GetAdjustedBorders(border / ppu, r);
  bool bordered = hasBorder();
  // With borders only the inner part of the texture repeats, otherwise the whole sprite.
  Vector2 uvMin = bordered ? Vector2(inner.x, inner.y) : Vector2(outer.x, outer.y);
  Vector2 uvMax = bordered ? Vector2(inner.z, inner.w) : Vector2(outer.z, outer.w);
  float xMin = border.x, xMax = r.width - border.z, yMin = border.y, yMax = r.height - border.w;
  // A sprite that is all border along an axis has no tile size there, so one tile spans the whole
  // length.
  if (tileWidth <= 0) tileWidth = xMax - xMin;
  if (tileHeight <= 0) tileHeight = yMax - yMin;
  // Keep the mesh bounded: beyond about 16k tiles the tiles grow instead.
  constexpr double kMaxTiles = 16000;
  double nx = tileWidth > 0 ? std::ceil((xMax - xMin) / tileWidth) : 0;
  double ny = tileHeight > 0 ? std::ceil((yMax - yMin) / tileHeight) : 0;
  // Both tile sides grow by the root of the excess: 200 by 320 tiles are 64000, four times the
  // limit, so k is 2 and 100 by 160 remain.
  if (nx * ny > kMaxTiles) {
    double k = std::sqrt(nx * ny / kMaxTiles);
    tileWidth = static_cast<float>(tileWidth * k);
    tileHeight = static_cast<float>(tileHeight * k);
  }
  Color32 c = color_.ToColor32();
  Vector2 o = r.position();
  // Walks a span in steps and hands each piece's start, end and final texture coordinate to emit.
  // A step or span without length emits nothing.
  auto tilesAlong = [](float from, float to, float step, float uvLo, float uvHi, auto&& emit) {
    if (step <= 0 || to <= from) return;
    for (float a = from; a < to; a += step) {
      float b = a + step, uvB = uvHi;
      if (b > to) {
        // Shortens the last piece and its texture alike: steps of 40 over 100 end with 80 to 100,
        // which shows half the tile. This needs the uncut b, so b is limited only afterwards.
        uvB = uvLo + (uvHi - uvLo) * (to - a) / (b - a);
        b = to;
      }
      emit(a, b, uvB);
    }
  };
  if (fillCenter_) {
    tilesAlong(yMin, yMax, tileHeight, uvMin.y, uvMax.y, [&](float y0, float y1, float v1) {
      tilesAlong(xMin, xMax, tileWidth, uvMin.x, uvMax.x, [&](float x0, float x1, float u1) {
        // Every tile begins at the start of the texture region; only its end can be cut.
        AddQuad(vh, {x0 + o.x, y0 + o.y}, {x1 + o.x, y1 + o.y}, c, uvMin, {u1, v1});
      });
    });
  }
  if (!bordered) return;
  // Edges repeat along their length; corners once.
  tilesAlong(yMin, yMax, tileHeight, uvMin.y, uvMax.y, [&](float y0, float y1, float v1) {
    // Left and right edges: the texture runs once across the border and repeats upwards in step
    // with the centre tiles.
    AddQuad(vh, {o.x, y0 + o.y}, {xMin + o.x, y1 + o.y}, c, {outer.x, uvMin.y}, {uvMin.x, v1});
    AddQuad(vh, {xMax + o.x, y0 + o.y}, {r.width + o.x, y1 + o.y}, c, {uvMax.x, uvMin.y},
            {outer.z, v1});
  });
  tilesAlong(xMin, xMax, tileWidth, uvMin.x, uvMax.x, [&](float x0, float x1, float u1) {
    // Bottom and top edges, repeating sideways in the same steps.
    AddQuad(vh, {x0 + o.x, o.y}, {x1 + o.x, yMin + o.y}, c, {uvMin.x, outer.y}, {u1, uvMin.y});
    AddQuad(vh, {x0 + o.x, yMax + o.y}, {x1 + o.x, r.height + o.y}, c, {uvMin.x, uvMax.y},
            {u1, outer.w});
  });
  AddQuad(vh, {o.x, o.y}, {xMin + o.x, yMin + o.y}, c, {outer.x, outer.y}, {uvMin.x, uvMin.y});
  AddQuad(vh, {xMax + o.x, o.y}, {r.width + o.x, yMin + o.y}, c, {uvMax.x, outer.y},
          {outer.z, uvMin.y});
  AddQuad(vh, {o.x, yMax + o.y}, {xMin + o.x, r.height + o.y}, c, {outer.x, uvMax.y},
          {uvMin.x, outer.w});
  AddQuad(vh, {xMax + o.x, yMax + o.y}, {r.width + o.x, r.height + o.y}, c, {uvMax.x, uvMax.y},
          {outer.z, outer.w});
}

void Image::GenerateFilledSprite(VertexHelper& vh, bool preserve) {
  // Leaves the mesh empty, so nothing is drawn.
  if (fillAmount_ < 0.001f) return;
  Vector4 v = GetDrawingDimensions(preserve);
  Vector4 outer = overrideSprite()->outerUV();
  float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
  // Straight fills shorten the rectangle and the texture range by the same fraction, so the sprite
  // is cropped and not squeezed. From 0 to 200 with a fill of 0.25, origin 1 keeps 150 to 200 and
  // the last quarter of the texture.
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    if (fillMethod_ == FillMethod::Horizontal) {
      float fill = (tx1 - tx0) * fillAmount_;
      if (fillOrigin_ == 1) {
        v.x = v.z - (v.z - v.x) * fillAmount_;
        tx0 = tx1 - fill;
      } else {
        v.z = v.x + (v.z - v.x) * fillAmount_;
        tx1 = tx0 + fill;
      }
    } else {
      float fill = (ty1 - ty0) * fillAmount_;
      if (fillOrigin_ == 1) {
        v.y = v.w - (v.w - v.y) * fillAmount_;
        ty0 = ty1 - fill;
      } else {
        v.w = v.y + (v.w - v.y) * fillAmount_;
        ty1 = ty0 + fill;
      }
    }
  }
  // Corners in the order RadialCut expects. They are used as they stand by straight fills, full
  // fills and Radial90.
  Vector3 xy[4] = {{v.x, v.y, 0}, {v.x, v.w, 0}, {v.z, v.w, 0}, {v.z, v.y, 0}};
  Vector3 uv[4] = {{tx0, ty0, 0}, {tx0, ty1, 0}, {tx1, ty1, 0}, {tx1, ty0, 0}};
  Color32 c = color_.ToColor32();
  // Sets both arrays to a part of the rectangle given in fractions. It must run before each cut of
  // a part, because RadialCut changes the arrays in place.
  auto setQuarter = [&](float fx0, float fx1, float fy0, float fy1) {
    xy[0] = {Lerp(v.x, v.z, fx0), Lerp(v.y, v.w, fy0), 0};
    xy[1] = {xy[0].x, Lerp(v.y, v.w, fy1), 0};
    xy[2] = {Lerp(v.x, v.z, fx1), xy[1].y, 0};
    xy[3] = {xy[2].x, xy[0].y, 0};
    uv[0] = {Lerp(tx0, tx1, fx0), Lerp(ty0, ty1, fy0), 0};
    uv[1] = {uv[0].x, Lerp(ty0, ty1, fy1), 0};
    uv[2] = {Lerp(tx0, tx1, fx1), uv[1].y, 0};
    uv[3] = {uv[2].x, uv[0].y, 0};
  };
  // At a fill of 1 every method draws the plain quad below.
  if (fillAmount_ < 1 && fillMethod_ != FillMethod::Horizontal &&
      fillMethod_ != FillMethod::Vertical) {
    if (fillMethod_ == FillMethod::Radial90) {
      if (RadialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) AddQuad(vh, xy, c, uv);
      return;
    }
    if (fillMethod_ == FillMethod::Radial180) {
      // A half turn is two quarter turns, one for each half of the rectangle. Origins 0 and 2
      // split it into left and right, the others into top and bottom; for origins 2 and 3 the
      // halves swap, so that side 0 always comes first clockwise.
      for (int side = 0; side < 2; ++side) {
        int even = fillOrigin_ > 1 ? 1 : 0;
        float fx0, fx1, fy0, fy1;
        if (fillOrigin_ == 0 || fillOrigin_ == 2) {
          fy0 = 0;
          fy1 = 1;
          fx0 = side == even ? 0.0f : 0.5f;
          fx1 = side == even ? 0.5f : 1.0f;
        } else {
          fx0 = 0;
          fx1 = 1;
          fy0 = side == even ? 0.5f : 0.0f;
          fy1 = side == even ? 1.0f : 0.5f;
        }
        setQuarter(fx0, fx1, fy0, fy1);
        // Each half takes its share in turn: a clockwise fill of 0.75 gives 1.5 for side 0,
        // clamped to full, and 0.5 for side 1. Counter-clockwise, side 1 fills first.
        float val = fillClockwise_ ? fillAmount_ * 2 - static_cast<float>(side)
                                   : fillAmount_ * 2 - static_cast<float>(1 - side);
        // The corner chosen is the one both halves share at the middle of the origin's edge: for
        // origin 0, bottom right of the left half and bottom left of the right half.
        if (RadialCut(xy, uv, std::clamp(val, 0.0f, 1.0f), fillClockwise_,
                      (side + fillOrigin_ + 3) % 4)) {
          AddQuad(vh, xy, c, uv);
        }
      }
      return;
    }
    // A full turn about the centre, one quarter of the rectangle at a time, clockwise from the
    // bottom left.
    for (int corner = 0; corner < 4; ++corner) {
      float fx0 = corner < 2 ? 0.0f : 0.5f, fx1 = corner < 2 ? 0.5f : 1.0f;
      float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f;
      float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
      setQuarter(fx0, fx1, fy0, fy1);
      int place = (corner + fillOrigin_) % 4;
      // The place is the quarter's turn in clockwise order. A fill of 0.6 gives 2.4: places 0 and
      // 1 are full, place 2 gets 0.4 and place 3 falls below zero and is not drawn.
      float val = fillClockwise_ ? fillAmount_ * 4 - static_cast<float>(place)
                                 : fillAmount_ * 4 - static_cast<float>(3 - place);
      // The corner opposite the quarter's outer one is the centre of the image, which all four
      // cuts turn about.
      if (RadialCut(xy, uv, std::clamp(val, 0.0f, 1.0f), fillClockwise_, (corner + 2) % 4)) {
        AddQuad(vh, xy, c, uv);
      }
    }
    return;
  }
  AddQuad(vh, xy, c, uv);
}

// --- hits ------------------------------------------------------------------------------------

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  // A threshold of zero or less turns the alpha test off; one above 1 can be met by no pixel.
  if (alphaHitTestMinimumThreshold_ <= 0) return true;
  if (alphaHitTestMinimumThreshold_ > 1) return false;
  const auto& s = overrideSprite();
  // Without a texture there is no alpha to test, so the whole rectangle counts.
  if (!s || !s->texture()) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                eventCamera, local)) {
    return false;
  }
  Vector4 d = GetDrawingDimensions(preserveAspect_);
  // An empty area cannot be hit, and the fractions below would divide by zero.
  if (d.z <= d.x || d.w <= d.y) return false;
  float fx = (local.x - d.x) / (d.z - d.x), fy = (local.y - d.y) / (d.w - d.y);
  if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;
  Rect sr = s->rect();
  SDL_Surface* surface = s->texture()->surface();
  // A point exactly on the far edge has fraction 1 and would land one pixel outside the surface,
  // so the index is clamped.
  int px = std::clamp(static_cast<int>(sr.x + fx * sr.width), 0, surface->w - 1);
  int pyUp = std::clamp(static_cast<int>(sr.y + fy * sr.height), 0, surface->h - 1);
  // Sprite rectangles count upwards while surface rows run down from the top: in a height of 64,
  // pixel 0 from below is row 63.
  int row = surface->h - 1 - pyUp;
  // Rows are pitch bytes apart, which can be more than the pixels fill. The offset needs a surface
  // with four bytes per pixel and alpha in the last one.
  const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) +
                     static_cast<size_t>(row) * surface->pitch + static_cast<size_t>(px) * 4;
  // An alpha byte of 128 is 0.502 and passes a threshold of 0.5.
  return p[3] / 255.0f >= alphaHitTestMinimumThreshold_;
}

}  // namespace engine
