#pragma once
// Image: draws a sprite in its rectangle.
//
// Types:
//   Simple  the sprite stretched over the rectangle (preserveAspect keeps its proportions,
//           centring by the pivot).
//   Sliced  nine-slice: the border parts keep their size (scaled down when the rectangle is too
//           small), the middle stretches; fillCenter false leaves the middle out.
//   Tiled   the middle repeats at the sprite's size, the borders repeat along their edge.
//   Filled  part of the sprite, by fillAmount (0..1): Horizontal / Vertical from fillOrigin
//           (0 left or bottom, 1 right or top), or Radial90 / Radial180 / Radial360 sweeping
//           from fillOrigin (corners 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
//           edges 0 bottom, 1 left, 2 top, 3 right), clockwise unless fillClockwise is false.
// Without a sprite it draws a plain quad in its colour.
//
// Sizes: the sprite's pixels over (its pixels per unit / the canvas's reference pixels per unit,
// times pixelsPerUnitMultiplier) give its size in UI units.
#include <memory>
#include <string_view>

#include "base/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterfaces.h"

namespace engine {

class Sprite;

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
 public:
  static constexpr std::string_view kComponentName = "Image";

  enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : int {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
  };
  enum class OriginHorizontal : int { Left = 0, Right = 1 };
  enum class OriginVertical : int { Bottom = 0, Top = 1 };
  enum class Origin90 : int { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 : int { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 : int { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  explicit Image(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> value);
  // Drawn instead of sprite while set (button sprite swaps).
  const std::shared_ptr<Sprite>& overrideSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
  }
  void set_overrideSprite(std::shared_ptr<Sprite> value);
  Type type() const { return type_; }
  void set_type(Type value);
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool value);
  bool fillCenter() const { return fillCenter_; }
  void set_fillCenter(bool value);
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod value);
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float value);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool value);
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int value);
  // Hits need at least this alpha (0..1) in the sprite under the point; 0 tests nothing.
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void set_alphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void set_pixelsPerUnitMultiplier(float value);

  bool hasBorder() const;
  float pixelsPerUnit() const;
  // Sets the rectangle to the sprite's size in UI units (anchors joined at anchorMin).
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override;
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;

  // The drawing rectangle (left, bottom, right, top) in local space.
  Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;

  // --- ILayoutElement
  float minWidth() const override;
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override;
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect);
  void GenerateSlicedSprite(VertexHelper& vh);
  void GenerateTiledSprite(VertexHelper& vh);
  void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect);
  Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const;
  float multipliedPixelsPerUnit() const { return pixelsPerUnit() * pixelsPerUnitMultiplier_; }

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float alphaHitTestMinimumThreshold_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(Image::Type) {
  using enum Image::Type;
  return base::EnumTable<Image::Type>(
      {{Simple, "Simple"}, {Sliced, "Sliced"}, {Tiled, "Tiled"}, {Filled, "Filled"}});
}

constexpr auto EnumNames(Image::FillMethod) {
  using enum Image::FillMethod;
  return base::EnumTable<Image::FillMethod>({{Horizontal, "Horizontal"},
                                             {Vertical, "Vertical"},
                                             {Radial90, "Radial90"},
                                             {Radial180, "Radial180"},
                                             {Radial360, "Radial360"}});
}

}  // namespace engine
