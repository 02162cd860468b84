#pragma once
// Sprite: a rectangle of a texture that images draw, with a pivot, a pixels-per-unit scale and a
// nine-slice border.
//
// Sprite rectangles are in texture pixels measured from the texture's BOTTOM-left corner (y up),
// like every other rectangle of the scene. Borders are (left, bottom, right, top) in pixels.
// Sprites are shared values: hold them through std::shared_ptr<Sprite>.
//
//   auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100, 0,
//                                SpriteMeshType::FullRect, Vector4(8, 8, 8, 8));
#include <memory>
#include <string>

#include "engine/MathTypes.h"
#include "engine/ui/Vector4.h"

namespace engine {

class Texture;

enum class SpriteMeshType : int {
  FullRect = 0,  // a quad over the whole rectangle
  Tight = 1,     // kept for callers that name it; drawn as FullRect
};

class Sprite {
 public:
  // pivot is normalised to the rectangle (0..1). A rectangle outside the texture is clamped to
  // it. Null when texture is null.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        unsigned extrude = 0,
                                        SpriteMeshType meshType = SpriteMeshType::FullRect,
                                        Vector4 border = {});
  // The whole texture, pivot centred.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                             float pixelsPerUnit = 100);

  const std::string& name() const { return name_; }
  void set_name(std::string value) { name_ = std::move(value); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // The pivot in pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  SpriteMeshType meshType() const { return meshType_; }
  bool packed() const { return false; }

  // Texture coordinates (y up) of the rectangle and of the rectangle inside the border:
  // (uMin, vMin, uMax, vMax).
  Vector4 outerUV() const;
  Vector4 innerUV() const;
  // Transparent margins trimmed by packing: always zero here (sprites are never trimmed).
  Vector4 padding() const { return {}; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100;
  Vector4 border_;
  SpriteMeshType meshType_ = SpriteMeshType::FullRect;
};

}  // namespace engine
